#!/usr/bin/env python3
"""A stand-in for the content web service (SOAP 1.1), standard library only.

Serves the seven methods from content XML files, picks the public or a beta
content set by the request's key, records every request, and produces failure
cases on demand. Tests start it on 127.0.0.1 with port 0 and read the chosen
port from the first line it prints ("PORT <n>").

By hand, to point the application at the shipped library:

    python3 tests/support/contentservice/content_service_server.py --port 8080 --public resources/content

then set the "webserver" setting to "http://127.0.0.1:8080".

Content sets are folders holding the content files of the application
("products.xml", "effects.xml", "artists.xml", "sonocrafts.xml",
"producttypes.xml", "selecttypes.xml", optionally "versionsandinfo.xml"); the
root of each file is the method's result element. GET /files/<name> serves
files of the public folder's "files" subfolder (content images).

Control (plain JSON over the same port):
    GET  /_control/requests         every recorded request so far
    POST /_control/reset            forget the recorded requests, clear the fault
    POST /_control/fault  {"fault": NAME, "method": optional method name}
        NAME: "refused" (connection closed, no answer), "stall" (no answer
        until the client leaves), "status500" (valid answer with status 500),
        "empty" (status 200 and no body at all), "soapfault", "nonxml",
        "wrongroot", "noresult" (response element without a result),
        "emptyresult" (result element without records),
        "foreign" (a foreign element as the third record), "drip" (a valid
        answer's headers, then one byte every 50 ms, never ending until the
        client leaves), "elsewhere" (a 307 redirect to the same service under
        another host name, "localhost"), "" (none).
"""

import argparse
import html
import json
import os
import re
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "http"))
import hanging_answers  # noqa: E402

DEFAULT_KEY = "RB42TJ9WMC5PEH7N_wgiplom"
SOAP_NS = "http://schemas.xmlsoap.org/soap/envelope/"
SERVICE_NS = "http://sonocraft.example/content/"

METHOD_FILES = {
    "GetVersionsAndInfo": "versionsandinfo.xml",
    "GetAllSonocraftsFullBeta": "sonocrafts.xml",
    "GetAllArtistsFullBeta": "artists.xml",
    "GetAllProductsFullBeta": "products.xml",
    "GetAllEffectsFullBeta": "effects.xml",
    "GetAllProductTypesFull": "producttypes.xml",
    "GetAllSelectTypes": "selecttypes.xml",
}

DEFAULT_VERSIONS = (
    '<GetVersionsAndInfoResult xmlns:a="http://sonocraft.example/content/data">'
    "<a:EarliestCompatibleVersion>4.0.0</a:EarliestCompatibleVersion>"
    "<a:LatestVersion>4.6.18</a:LatestVersion>"
    "<a:LatestVersionString>4.6.18</a:LatestVersionString>"
    "<a:Messages1></a:Messages1><a:Messages2></a:Messages2><a:Messages3></a:Messages3>"
    "<a:Values1></a:Values1><a:Values2></a:Values2><a:Values3></a:Values3>"
    "</GetVersionsAndInfoResult>"
)

XML_DECLARATION = re.compile(r"^\s*<\?xml[^>]*\?>\s*")


class State:
    def __init__(self, public_dir, beta_dirs):
        self.lock = threading.Lock()  # guards requests and fault
        self.public_dir = public_dir
        self.beta_dirs = beta_dirs
        self.requests = []
        self.fault = ""
        self.fault_method = ""
        self.leaving = threading.Event()


def envelope(inner):
    return ('<s:Envelope xmlns:s="%s"><s:Body>%s</s:Body></s:Envelope>' % (SOAP_NS, inner)).encode("utf-8")


def method_response(method, result_xml):
    return envelope('<%sResponse xmlns="%s">%s</%sResponse>' % (method, SERVICE_NS, result_xml, method))


def read_result(folder, method):
    name = METHOD_FILES[method]
    path = os.path.join(folder, name) if folder else ""
    if path and os.path.isfile(path):
        with open(path, "r", encoding="utf-8") as f:
            return XML_DECLARATION.sub("", f.read())
    if method == "GetVersionsAndInfo":
        return DEFAULT_VERSIONS
    return '<%sResult xmlns:a="http://sonocraft.example/content/data"/>' % method


def insert_foreign_third(result_xml):
    # Puts <a:Stranger/> before the third record of the result element.
    starts = [m.start() for m in re.finditer(r"<a:Cms\w+[ >/]", result_xml)]
    if len(starts) < 3:
        end = result_xml.rfind("</")
        return result_xml[:end] + "<a:Stranger/>" + result_xml[end:]
    return result_xml[: starts[2]] + "<a:Stranger/>" + result_xml[starts[2]:]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # quiet
        pass

    def send_body(self, status, body, content_type="text/xml; charset=utf-8"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        return self.rfile.read(length) if length > 0 else b""

    def do_GET(self):
        state = self.server.state
        if self.path == "/_control/requests":
            with state.lock:
                data = json.dumps(state.requests).encode("utf-8")
            return self.send_body(200, data, "application/json")
        if self.path.startswith("/files/"):
            name = os.path.basename(self.path[len("/files/"):])
            path = os.path.join(state.public_dir or "", "files", name)
            if name and os.path.isfile(path):
                with open(path, "rb") as f:
                    return self.send_body(200, f.read(), "application/octet-stream")
            return self.send_body(404, b"not found", "text/plain")
        return self.send_body(404, b"not found", "text/plain")

    def do_POST(self):
        state = self.server.state
        body = self.read_body()
        if self.path == "/_control/reset":
            with state.lock:
                state.requests = []
                state.fault = ""
                state.fault_method = ""
            return self.send_body(200, b"{}", "application/json")
        if self.path == "/_control/fault":
            order = json.loads(body.decode("utf-8") or "{}")
            with state.lock:
                state.fault = order.get("fault", "")
                state.fault_method = order.get("method", "")
            return self.send_body(200, b"{}", "application/json")
        self.answer_soap(state, body)

    def answer_soap(self, state, body):
        text = body.decode("utf-8", errors="replace")
        action = self.headers.get("SOAPAction", "")
        method = action.strip('"').rsplit("/", 1)[-1]
        key_match = re.search(r"<key>(.*?)</key>", text, re.S)
        key = html.unescape(key_match.group(1)) if key_match else None
        raw_headers = "".join("%s: %s\r\n" % (k, v) for k, v in self.headers.items())
        with state.lock:
            state.requests.append(
                {"method": method, "path": self.path, "headers": raw_headers, "body": text, "key": key}
            )
            fault = state.fault if state.fault_method in ("", method) else ""

        if fault == "refused":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if fault == "stall":
            # No answer until the client gives up (or the server stops).
            return hanging_answers.stall(self, state.leaving.is_set)
        if fault == "drip":
            return hanging_answers.drip(self, state.leaving.is_set, 200, "text/xml; charset=utf-8", 1 << 30)
        if fault == "elsewhere":
            self.send_response(307)
            self.send_header("Location", "http://localhost:%d%s" % (self.server.server_address[1], self.path))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if fault == "empty":
            return self.send_body(200, b"")
        if fault == "nonxml":
            return self.send_body(200, b"Service temporarily unavailable", "text/plain")
        if fault == "soapfault":
            return self.send_body(
                500,
                envelope(
                    "<s:Fault><faultcode>s:Client</faultcode><faultstring>Bad request</faultstring></s:Fault>"
                ),
            )
        if fault == "wrongroot":
            return self.send_body(
                200,
                ('<Envelope xmlns="%s"><Body><%sResponse><%sResult/></%sResponse></Body></Envelope>'
                 % (SOAP_NS, method, method, method)).encode("utf-8"),
            )
        if fault == "noresult":
            return self.send_body(200, envelope("<%sResponse xmlns=\"%s\"/>" % (method, SERVICE_NS)))

        if method not in METHOD_FILES:
            return self.send_body(500, envelope("<s:Fault><faultcode>s:Client</faultcode></s:Fault>"))

        folder = state.public_dir if key == DEFAULT_KEY else state.beta_dirs.get(key)
        if fault == "emptyresult" or (folder is None and method != "GetVersionsAndInfo"):
            result = '<%sResult xmlns:a="http://sonocraft.example/content/data"/>' % method
        else:
            result = read_result(folder, method)
        if fault == "foreign":
            result = insert_foreign_third(result)
        self.send_body(500 if fault == "status500" else 200, method_response(method, result))


def watch_parent(server):
    # No server outlives the tests that started it.
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.5)
    server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--public", default="", help="folder of the public content")
    parser.add_argument("--beta", nargs=2, action="append", default=[], metavar=("KEY", "FOLDER"),
                        help="a beta key and the folder of its content")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"), help="serve https with this certificate")
    parser.add_argument("--exit-with-parent", action="store_true", help="stop when the starting process ends")
    args = parser.parse_args()

    server = ThreadingHTTPServer((args.host, args.port), Handler)
    server.daemon_threads = True
    server.state = State(args.public, {key: folder for key, folder in args.beta})
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls[0], args.tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)

    print("PORT %d" % server.server_address[1], flush=True)
    try:
        if args.exit_with_parent:
            threading.Thread(target=watch_parent, args=(server,), daemon=True).start()
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.state.leaving.set()
        time.sleep(0.05)


if __name__ == "__main__":
    main()
