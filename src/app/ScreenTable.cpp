/*
 * Maps a Screen to the C++ object behind it and the QML file that draws it. createRootPage covers
 * the screens of the application's own navigator, and gives MainContainer the function
 * createHubPage, which looks the other screens up in one constant table. Both pair a newly made
 * view with the address of its QML. rootViewFile stands apart, so that the first screen's QML can
 * start compiling before its view is made. A Screen that the root has no case for becomes the
 * sign-in screen, whereas the hub logs an error and returns an empty page.
 */
#include "ScreenTable.h"

#include "views/contacts/MembersDetail.h"
#include "views/contacts/TeamMembers.h"
#include "views/documents/DocumentFrame.h"
#include "views/documents/PlansSpecsChildGeneral.h"
#include "views/documents/RFIChildGeneral.h"
#include "views/documents/Schedule.h"
#include "views/documents/SubmittalsChildGeneral.h"
#include "views/expenses/Expenses.h"
#include "views/expenses/ExpensesChildGeneral.h"
#include "views/expenses/mainteiners/AddEditExpenses.h"
#include "views/hub/MainContainer.h"
#include "views/profile/CompanyProfile.h"
#include "views/profile/Profile.h"
#include "views/progress/PrgsRprtPhotosDetail.h"
#include "views/progress/ProgressChildGeneral.h"
#include "views/progress/ProgressReport.h"
#include "views/progress/ProgressReportCensus.h"
#include "views/progress/ProgressReportObs.h"
#include "views/progress/maintainers/AddEditCensusCompany.h"
#include "views/progress/maintainers/AddEditCensusDetail.h"
#include "views/progress/maintainers/AddEditWeather.h"
#include "views/progress/maintainers/AddPhoto.h"
#include "views/progress/maintainers/EditPhoto.h"
#include "views/progress/maintainers/navigate/AddEditCensusCompanyNav.h"
#include "views/progress/maintainers/navigate/AddEditCensusDetailNav.h"
#include "views/progress/maintainers/navigate/AddEditWeatherNav.h"
#include "views/progress/maintainers/navigate/AddPhotoNav.h"
#include "views/progress/maintainers/navigate/EditPhotoNav.h"
#include "views/progress/navigate/PrgsRprtPhotosDetailNav.h"
#include "views/progress/navigate/ProgressChildNavigate.h"
#include "views/progress/navigate/ProgressReportCensusNav.h"
#include "views/progress/navigate/ProgressReportObsNav.h"
#include "views/punchlist/PunchList.h"
#include "views/punchlist/PunchListChildGeneral.h"
#include "views/punchlist/PunchListDetails.h"
#include "views/punchlist/PunchListReview.h"
#include "views/punchlist/maintainers/AddPunchList.h"
#include "views/punchlist/maintainers/EditPunchList.h"
#include "views/settings/MenuSettings.h"
#include "views/signin/ForgetPassword.h"
#include "views/signin/Login.h"
#include "views/workorders/Favorites.h"
#include "views/workorders/MenuWorkorder.h"

#include <array>

namespace {

// The argument leaves out the resource prefix and the extension: "Hub/MainContainerView" becomes
// qrc:/qt/qml/Tarnwell/Hub/MainContainerView.qml. The file is not looked for here, so a misspelt
// name shows only when the QML is loaded.
QUrl viewFile(const char *view)
{
    return QUrl(QString("qrc:/qt/qml/Tarnwell/%1.qml").arg(view));
}

// Gives the constructors of the hub's classes one common signature, since the address of a
// constructor cannot be stored in the table. Class must derive from View and take the hub and the
// data.
template <typename Class>
std::unique_ptr<View> make(MainContainer &hub, const ViewData &data)
{
    return std::make_unique<Class>(hub, data);
}

// One row of the table. An enumerator and plain pointers keep it a literal type, so that the table
// can be constexpr.
struct HubScreen
{
    Screen screen;
    // A function and not an object: the view is made anew for each page, and belongs to the
    // caller.
    std::unique_ptr<View> (*create)(MainContainer &, const ViewData &);
    const char *view;
};

// Rows are found by their screen and not by position, so their order is free; of two rows for one
// screen only the first would be used. Several classes share a QML file: AddPunchList and
// EditPunchList use PunchFormView; Submittals, RFI and PlansSpecs use DocumentFrameView; and the
// classes ending in Nav or Navigate use the file of a counterpart. A change to such a QML file has
// to suit every class that names it.
constexpr auto hubScreens = std::to_array<HubScreen>({
    {Screen::Favorites, make<Favorites>, "Workorders/FavoritesView"},
    {Screen::MenuWorkorder, make<MenuWorkorder>, "Workorders/MenuWorkorderView"},
    {Screen::MenuSettings, make<MenuSettings>, "Settings/MenuSettingsView"},

    {Screen::PunchList, make<PunchList>, "PunchList/PunchListView"},
    {Screen::PunchListChildGeneral, make<PunchListChildGeneral>, "PunchList/PunchListChildGeneralView"},
    {Screen::PunchListReview, make<PunchListReview>, "PunchList/PunchListReviewView"},
    {Screen::PunchListDetails, make<PunchListDetails>, "PunchList/PunchListDetailsView"},
    {Screen::AddPunchList, make<AddPunchList>, "PunchList/PunchFormView"},
    {Screen::EditPunchList, make<EditPunchList>, "PunchList/PunchFormView"},

    {Screen::ProgressReport, make<ProgressReport>, "Progress/ProgressReportView"},
    {Screen::ProgressChildGeneral, make<ProgressChildGeneral>, "Progress/ProgressChildGeneralView"},
    {Screen::ProgressReportCensus, make<ProgressReportCensus>, "Progress/ProgressReportCensusView"},
    {Screen::PrgsRprtCensusCompany, make<PrgsRprtCensusCompany>, "Progress/PrgsRprtCensusCompanyView"},
    {Screen::ProgressReportObs, make<ProgressReportObs>, "Progress/ProgressReportObsView"},
    {Screen::PrgsRptObsChild, make<PrgsRptObsChild>, "Progress/PrgsRptObsChildView"},
    {Screen::PrgsRprtObsDetail, make<PrgsRprtObsDetail>, "Progress/PrgsRprtObsDetailView"},
    {Screen::PrgsRprtPhotosDetail, make<PrgsRprtPhotosDetail>, "Progress/PrgsRprtPhotosDetailView"},
    {Screen::AddEditWeather, make<AddEditWeather>, "Progress/AddEditWeatherView"},
    {Screen::AddEditCensusCompany, make<AddEditCensusCompany>, "Progress/AddEditCensusCompanyView"},
    {Screen::AddEditCensusDetail, make<AddEditCensusDetail>, "Progress/AddEditCensusDetailView"},
    {Screen::AddPhoto, make<AddPhoto>, "Progress/AddPhotoView"},
    {Screen::EditPhoto, make<EditPhoto>, "Progress/EditPhotoView"},

    {Screen::ProgressChildNavigate, make<ProgressChildNavigate>, "Progress/ProgressChildGeneralView"},
    {Screen::ProgressReportCensusNav, make<ProgressReportCensusNav>, "Progress/ProgressReportCensusView"},
    {Screen::PrgsRprtCensusCompanyNav, make<PrgsRprtCensusCompanyNav>, "Progress/PrgsRprtCensusCompanyView"},
    {Screen::AddEditCensusCompanyNav, make<AddEditCensusCompanyNav>, "Progress/AddEditCensusCompanyView"},
    {Screen::AddEditCensusDetailNav, make<AddEditCensusDetailNav>, "Progress/AddEditCensusDetailView"},
    {Screen::AddEditWeatherNav, make<AddEditWeatherNav>, "Progress/AddEditWeatherView"},
    {Screen::ProgressReportObsNav, make<ProgressReportObsNav>, "Progress/ProgressReportObsView"},
    {Screen::PrgsRptObsChildNav, make<PrgsRptObsChildNav>, "Progress/PrgsRptObsChildView"},
    {Screen::PrgsRprtObsDetailNav, make<PrgsRprtObsDetailNav>, "Progress/PrgsRprtObsDetailView"},
    {Screen::PrgsRprtPhotosDetailNav, make<PrgsRprtPhotosDetailNav>, "Progress/PrgsRprtPhotosDetailView"},
    {Screen::EditPhotoNav, make<EditPhotoNav>, "Progress/EditPhotoView"},
    {Screen::AddPhotoNav, make<AddPhotoNav>, "Progress/AddPhotoView"},

    {Screen::Expenses, make<Expenses>, "Expenses/ExpensesView"},
    {Screen::ExpensesChildGeneral, make<ExpensesChildGeneral>, "Expenses/ExpensesChildGeneralView"},
    {Screen::AddEditExpenses, make<AddEditExpenses>, "Expenses/AddEditExpensesView"},

    {Screen::Profile, make<Profile>, "Profile/ProfileView"},
    {Screen::CompanyProfile, make<CompanyProfile>, "Profile/CompanyProfileView"},
    {Screen::TeamMembers, make<TeamMembers>, "Contacts/TeamMembersView"},
    {Screen::MembersDetail, make<MembersDetail>, "Contacts/MembersDetailView"},
    {Screen::Submittals, make<Submittals>, "Documents/DocumentFrameView"},
    {Screen::SubmittalsChildGeneral, make<SubmittalsChildGeneral>, "Documents/SubmittalsChildGeneralView"},
    {Screen::RFI, make<RFI>, "Documents/DocumentFrameView"},
    {Screen::RFIChildGeneral, make<RFIChildGeneral>, "Documents/RFIChildGeneralView"},
    {Screen::PlansSpecs, make<PlansSpecs>, "Documents/DocumentFrameView"},
    {Screen::PlansSpecsChildGeneral, make<PlansSpecsChildGeneral>, "Documents/PlansSpecsChildGeneralView"},
    {Screen::Schedule, make<Schedule>, "Documents/ScheduleView"},
});

// MainContainer receives this as a function, so the signature has to stay one that its constructor
// accepts.
ViewNavigator::Page createHubPage(Screen screen, const ViewData &data, MainContainer &hub)
{
    const auto *entry = std::ranges::find(hubScreens, screen, &HubScreen::screen);
    // Screen also has members without a row, such as MainContainer and Login, and the compiler
    // does not notice a forgotten one. Hence the check at run time.
    if (entry == hubScreens.end()) {
        qCritical() << screen << "is not in the screen table";
        return {};
    }
    return {entry->create(hub, data), viewFile(entry->view)};
}

} // namespace

// Takes no ViewData: the lambda in TarnwellSoftware drops what a push to the root navigator
// carries.
ViewNavigator::Page createRootPage(Screen screen, Context &context, ViewNavigator &navigator)
{
    // The stated return type lets the branches, each with a unique_ptr to a different class,
    // convert to one type.
    const auto view = [&]() -> std::unique_ptr<View> {
        switch (screen) {
        case Screen::MainContainer:
            return std::make_unique<MainContainer>(context, navigator, createHubPage);
        case Screen::ForgetPassword:
            return std::make_unique<ForgetPassword>(context, navigator);
        default:
            return std::make_unique<Login>(context, navigator);
        }
    };
    return {view(), rootViewFile(screen)};
}

// The cases must match those of createRootPage, or a view would be paired with another screen's
// QML. TarnwellSoftware also calls this directly, to compile the first screen early.
QUrl rootViewFile(Screen screen)
{
    switch (screen) {
    case Screen::MainContainer:
        return viewFile("Hub/MainContainerView");
    case Screen::ForgetPassword:
        return viewFile("SignIn/ForgetPasswordView");
    default:
        return viewFile("SignIn/LoginView");
    }
}
