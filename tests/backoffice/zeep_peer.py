"""Calls the demo back office with a SOAP client that we did not write. Usage: zeep_peer.py PROGRAM"""

import subprocess
import sys
import unittest

import requests
import zeep

PROGRAM = sys.argv.pop(1)
COMPANY, CLINIC, DANA, DAY = "ridgeline", "2400117", "101", "01/15/2020"
DEVICE = ("address", "agent", "system", "maker")


class Peer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        office = cls.enterClassContext(subprocess.Popen([PROGRAM], stdout=subprocess.PIPE, text=True))
        cls.addClassCleanup(office.terminate)
        cls.site = office.stdout.readline().strip()
        cls.http = cls.enterClassContext(requests.Session())
        cls.http.trust_env = False
        cls.client = cls.read("/Orvanet/tws_ws/ServTarnwell.asmx?WSDL")
        cls.service = cls.client.service

    @classmethod
    def read(cls, path):
        return zeep.Client(cls.site + path, transport=zeep.Transport(session=cls.http))

    def attachment(self, path):
        return self.http.get(f"{self.site}/Uploads/{path}", headers={"Host": f"{COMPANY}.localhost"})

    def test_sign_in(self):
        self.assertEqual(len(list(self.service)), 65)
        user = self.service.LogintoTarnwell_v2("dana", "demo", COMPANY, *DEVICE)[0]
        self.assertEqual((user.Validate, user.UserID, user.LastName), ("true", 101, "Whitfield"))

        for verdict, credentials in {
            "off": ("dana", "demo", "nobody"),
            "false": ("dana", "wrong", COMPANY),
            "none": ("former", "demo", COMPANY),
        }.items():
            self.assertEqual(self.service.LogintoTarnwell_v2(*credentials, *DEVICE)[0].Validate, verdict)
            self.assertEqual(self.service.GetNewLoginID_v2(*credentials, *DEVICE)[0].LoginID, "none")

    def test_search_and_favourites(self):
        def search(text, by):
            return [(row.ID, row.Favorite) for row in self.service.getFavorites_v2(DANA, COMPANY, text, "", by)]

        self.service.AddFavorite_v2(COMPANY, DANA, "9005", "Company", "505")
        self.assertEqual(self.service.RemoveFavoriteList(f"{COMPANY},{DANA},{CLINIC}|{COMPANY},{DANA},9001"), "2")
        self.assertEqual(search("cedar", "Company"),
                         [(CLINIC, None), ("2400218", None), ("Companies", None), ("9005", "1")])
        self.assertEqual(search("", ""), [("2400152", "1"), ("2300981", "1"), ("9005", "1")])

    def test_punch_item_comes_back_with_its_picture(self):
        text = "Señal <rota> & suelta"
        new = self.service.savePunchList_v3(COMPANY, CLINIC, "12", text, DANA, "501", DAY, "no", "1")
        self.assertEqual(self.service.UpdatePunchlisttoCommi(COMPANY, CLINIC, {"string": [new, "5001"]}), "Updated")
        self.http.post(f"{self.site}/Orvanet/tws_ws/fileupload.php",
                       params={"bdname": COMPANY, "type": "punchlist", "imgstat": f"{COMPANY}|b|{new}|a.jpg"},
                       data={"Filename": "a.jpg"}, files={"Filedata": b"\xff\xd8\r\n\r\n\xff\xd9"})

        items = {item.WorkorderPunchID: item for item in self.service.GetPunchList_v3(COMPANY, CLINIC, "00", "")}
        item = items[new]
        self.assertEqual((item.PunchDescription, item.LocationName, item.Responsible, item.BeforeImageStatus),
                         (text, "Level 1 > Lobby", "Summit Electric", "done"))
        self.assertEqual([items[id].Status for id in (new, "5001", "5002")], ["Committed", "Committed", "Draft"])
        self.assertEqual(self.attachment("PunchList/" + item.PunchBeforeImage).content, b"\xff\xd8\r\n\r\n\xff\xd9")
        self.assertEqual(self.attachment("PunchList/" + items["5001"].PunchBeforeImage).content[:2], b"\xff\xd8")
        self.assertEqual(self.attachment("PunchList/missing.jpg").status_code, 404)

    def test_sections_make_one_report(self):
        day = (COMPANY, CLINIC, DANA, DAY)
        section = self.service.getObservations_v2(COMPANY, DANA, DAY, CLINIC)[0].IdDRptShortDesc
        self.service.updateObservations_v2(COMPANY, DANA, DAY, CLINIC, section, "Poured", "|ContentDesc")
        self.service.saveWeather_v2(*day, "4", "0.5", "60", "40", "")
        line = self.service.saveCensus(*day, "1501", "3", "8", "", "", "", "801", "31", "LID1", "")
        self.service.UpdateDailyReportWorkorder("Vendor", COMPANY, line, "5", "8", "", "", "", "802")
        report_id = self.service.saveDailyReportNav(*day, "", "")
        self.service.saveDailyReportPhoto(COMPANY, CLINIC, report_id, DAY, "b.jpg", "Slab", DAY, "", "")

        (report,) = self.service.getDailyReports_v4(CLINIC, DANA, DAY, COMPANY)
        self.assertEqual((report.DailyReportID, report.DialogStatus, report.WeatherCondition, report.WeatherTemperature),
                         (report_id, "Draft", "Rain", "40/60"))
        self.assertEqual((report.CensusCount, report.ObsCount, report.PhotoCount), ("1", "1", "1"))
        (line,) = self.service.getCensusByAuthor(COMPANY, report.AuthorID, DAY, CLINIC)
        self.assertEqual((line.EntityName, line.NumWorkers, line.Milestones), ("Summit Electric", "5", "Plumbing trim"))

    def test_accounting_service(self):
        accounting = self.read("/tws_acctrx.asmx?WSDL").service
        self.assertEqual(accounting.QBO_Expenses_Multiple({"string": ["8001", "8002"]}, "commit", DANA, COMPANY), "OK")

    def test_wrong_calls_are_faults(self):
        with self.assertRaisesRegex(zeep.exceptions.Fault, "takes 8 arguments, not 7"):
            self.service.saveDailyReportNav(COMPANY, CLINIC, DANA, DAY, "1", "", "60")
        with self.client.settings(extra_http_headers={"SOAPAction": "other"}):
            with self.assertRaisesRegex(zeep.exceptions.Fault, "SOAPAction"):
                self.service.getWeather(COMPANY)


unittest.main()
