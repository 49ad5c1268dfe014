#!/usr/bin/env python3
"""A small HTTP server that answers what the tests script, for the answers a
real backend never gives (HTML error pages, empty bodies, text, a stall).

Usage: scripted_server.py PORT_FILE
Listens on 127.0.0.1 on a free port and writes that port to PORT_FILE.

Control requests (not recorded):
  POST /__script    a JSON array of answers to give next, in order; each
                    {"status": int, "body": text, "contentType": text,
                     "stall": bool, "drip": bool, "location": text,
                     "delayMs": int}
                    (a stall sends nothing and keeps the connection open
                    until the client gives up; a drip sends the headers of a
                    long body and then one byte every 50 ms until the client
                    gives up; a location is sent as the Location header; a
                    delay holds the answer back that many milliseconds); a hostile
                    answer instead builds its body as "head", then "unit"
                    repeated "count" times, then "tail", streamed without
                    holding it whole, with its length announced unless
                    "announceLength" is false (then the end of the
                    connection ends it)
  GET  /__requests  the recorded requests as a JSON array of
                    {"method", "path", "headers": [[name, value], ...], "body"}
  POST /__reset     forgets the script and the recorded requests
Any other request is recorded and gets the next scripted answer, or a 404
error answer when the script is used up.
"""
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "http"))
import hanging_answers  # noqa: E402

lock = threading.Lock()
script = []
recorded = []
# The longest a stall or a drip hangs, a client that never gives up included.
hang_seconds = 60


def hang_over():
    end = time.monotonic() + hang_seconds
    return lambda: time.monotonic() >= end


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def send(self, status, body, content_type="application/json", location=None):
        data = body.encode("utf-8")
        self.send_response(status)
        if location:
            self.send_header("Location", location)
        if status != 204:
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if status != 204:
            self.wfile.write(data)

    def send_repeated(self, answer):
        head = answer.get("head", "").encode("utf-8")
        unit = answer["unit"].encode("utf-8")
        count = int(answer["count"])
        tail = answer.get("tail", "").encode("utf-8")
        self.send_response(answer.get("status", 200))
        self.send_header("Content-Type", answer.get("contentType", "application/json"))
        if answer.get("announceLength", True):
            self.send_header("Content-Length", str(len(head) + len(unit) * count + len(tail)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        try:
            self.wfile.write(head)
            per_write = max(1, 65536 // len(unit))
            while count > 0:
                n = min(count, per_write)
                self.wfile.write(unit * n)
                count -= n
            self.wfile.write(tail)
        except (BrokenPipeError, ConnectionResetError):
            # The client refused the answer part way: what it is meant to do.
            self.close_connection = True

    def handle_any(self):
        body = self.read_body()
        if self.path == "/__script":
            with lock:
                script.extend(json.loads(body.decode("utf-8")))
            return self.send(200, "{}")
        if self.path == "/__requests":
            with lock:
                return self.send(200, json.dumps(recorded))
        if self.path == "/__reset":
            with lock:
                script.clear()
                recorded.clear()
            return self.send(200, "{}")

        with lock:
            recorded.append({
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": body.decode("utf-8", errors="replace"),
            })
            answer = script.pop(0) if script else None
        if answer is None:
            return self.send(404, '{"code":0,"error":"nothing scripted"}')
        if answer.get("delayMs"):
            time.sleep(answer["delayMs"] / 1000.0)
        if answer.get("stall"):
            return hanging_answers.stall(self, hang_over())
        if "unit" in answer:
            return self.send_repeated(answer)
        if answer.get("drip"):
            # Long, yet within what any client accepts.
            return hanging_answers.drip(self, hang_over(), answer.get("status", 200), "application/json", 1 << 20,
                                        b"[")
        self.send(answer.get("status", 200), answer.get("body", ""),
                  answer.get("contentType", "application/json"), answer.get("location"))

    do_GET = handle_any
    do_POST = handle_any
    do_PUT = handle_any
    do_DELETE = handle_any


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    with open(sys.argv[1] + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(sys.argv[1] + ".tmp", sys.argv[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
