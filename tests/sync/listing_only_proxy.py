#!/usr/bin/env python3
"""A CalDAV server that offers no sync-collection report, for the sync tests: every request goes on to
the real server behind it, but a REPORT asking for sync-collection is refused as a server without the
report refuses it (403 with DAV:supported-report). Each request's method, and a REPORT's kind, is
written to the log, one a line.

  listing_only_proxy.py PORT SERVER_URL LOG
"""
import http.client
import http.server
import sys
import urllib.parse

PORT, SERVER, LOG = int(sys.argv[1]), urllib.parse.urlsplit(sys.argv[2]), sys.argv[3]
HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "content-length", "host"}
REFUSAL = (b'<?xml version="1.0" encoding="utf-8"?>'
           b'<D:error xmlns:D="DAV:"><D:supported-report/></D:error>')


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, headers, body):
        self.send_response_only(status)
        for name, value in headers:
            if name.lower() not in HOP_BY_HOP:
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def any_method(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        kind = ""
        if self.command == "REPORT":
            kind = " sync-collection" if b"sync-collection" in body else " other"
        with open(LOG, "a", encoding="utf-8") as log:
            log.write(self.command + kind + "\n")
        if kind == " sync-collection":
            self.answer(403, [("Content-Type", "application/xml; charset=utf-8")], REFUSAL)
            return
        server = http.client.HTTPConnection(SERVER.hostname, SERVER.port, timeout=30)
        headers = {name: value for name, value in self.headers.items() if name.lower() not in HOP_BY_HOP}
        server.request(self.command, self.path, body=body, headers=headers)
        response = server.getresponse()
        data = response.read()
        server.close()
        self.answer(response.status, response.getheaders(), data)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = do_OPTIONS = any_method


http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler).serve_forever()
