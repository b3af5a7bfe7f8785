"""A SOAP service that is not ours, with a namespace and parameter names of its own. Prints its port.

Given a certificate and its key, it speaks HTTPS.
"""
import logging
import ssl
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server

from spyne import Application, Array, ComplexModel, Fault, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication


class Place(ComplexModel):
    __namespace__ = "urn:elsewhere:types"
    WorkorderAreaID = Unicode
    LocationName = Unicode(min_occurs=1)
    WBS = Unicode


class Elsewhere(ServiceBase):
    @rpc(Unicode, Unicode, _returns=Array(Place))
    def GetLocations(ctx, tenant, job):
        if job == "missing":
            raise Fault("Client.NoJob", "No such job")
        if job == "empty":
            return []
        return [Place(WorkorderAreaID=job, LocationName=tenant, WBS="1"), Place(WorkorderAreaID="2")]

    @rpc(Unicode, Unicode, Array(Unicode), _returns=Unicode)
    def UpdatePunchlisttoCommi(ctx, tenant, job, items):
        return ";".join(items)

    @rpc(*[Unicode] * 8, _returns=Unicode)
    def saveDailyReportNav(ctx, a, b, c, d, e, f, g, h):
        return repr([f, g, h])


class Quiet(WSGIRequestHandler):
    def log_message(self, *arguments):
        pass


logging.disable(logging.CRITICAL)
application = Application([Elsewhere], "urn:elsewhere", in_protocol=Soap11(validator="lxml"), out_protocol=Soap11())
server = make_server("127.0.0.1", 0, WsgiApplication(application), handler_class=Quiet)
if len(sys.argv) > 1:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(*sys.argv[1:])
    server.socket = tls.wrap_socket(server.socket, server_side=True)
print(server.server_port, flush=True)
server.serve_forever()
