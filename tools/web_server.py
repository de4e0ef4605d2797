#!/usr/bin/env python3
"""Serves the game's web site folder (tools/web.sh builds it) on this machine.

    python3 tools/web_server.py SITE_DIR            # a free port, printed
    python3 tools/web_server.py SITE_DIR --port 8123

It serves the folder's files and nothing else: no directory listing, no
file outside the folder, no hidden file. A file with a precompressed copy
beside it (NAME.br, NAME.gz) is sent as that copy, with its
Content-Encoding, when the request's Accept-Encoding takes it (brotli
first). WebAssembly goes out as application/wasm, which browsers need to
compile it while it downloads. Every answer carries an ETag, so a file
asked again unchanged (If-None-Match) is a short 304. The first line it prints is the address it
really bound; a port already taken is one error line and exit status 1.
Python's standard library only.
"""

import argparse
import errno
import http.server
import os
import sys
from urllib.parse import unquote

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
# Precompressed copies, in the order they are preferred.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (q > 0)."""
    taken = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        quality = 1.0
        for field in fields[1:]:
            if field.startswith("q="):
                try:
                    quality = float(field[2:])
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name)
    return taken


def resolve(site, url_path):
    """The file that URL_PATH names inside SITE, or None."""
    path = url_path.split("?", 1)[0].split("#", 1)[0]
    if path.endswith("/"):
        path += "index.html"
    parts = [p for p in path.split("/") if p]
    if not parts or any(p.startswith(".") or "\\" in p or "%" in p for p in parts):
        return None
    file = os.path.realpath(os.path.join(site, *parts))
    if os.path.commonpath([file, site]) != site or not os.path.isfile(file):
        return None
    return file


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "carmakeover-web"
    sys_version = ""

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        file = resolve(self.server.site, unquote(self.path))
        if file is None:
            self.send_error(404, "Not here")
            return
        kind = TYPES.get(os.path.splitext(file)[1], "application/octet-stream")
        taken = accepted_encodings(self.headers.get("Accept-Encoding"))
        coding = None
        for name, suffix in ENCODINGS:
            if name in taken and os.path.isfile(file + suffix):
                file, coding = file + suffix, name
                break
        stat = os.stat(file)
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}-{coding or "identity"}"'
        unchanged = tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        body = b""
        if not unchanged:
            with open(file, "rb") as f:
                body = f.read()
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", kind)
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        # Always asked again (an unchanged file costs one short answer): a
        # new build is seen at once, and offline the service worker has the files.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        if not unchanged:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_message(self, format, *args):  # quiet: the page's own log says what happens
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away mid-file (a closed tab, a reload) is no fault.
        error = sys.exc_info()[1]
        if not isinstance(error, ConnectionError):
            print(f"web: a request from {client_address[0]} failed: {error!r}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description="Serves the game's web site folder on 127.0.0.1.")
    parser.add_argument("site", help="the site folder (build/web-site)")
    parser.add_argument("--port", type=int, default=0, help="the port (default: a free one)")
    options = parser.parse_args()
    site = os.path.realpath(options.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"web: no game in {options.site} (bash tools/web.sh --build-only builds it)", file=sys.stderr)
        return 1
    if not 0 <= options.port <= 65535:
        print(f"web: --port {options.port} is not a port (0 to 65535)", file=sys.stderr)
        return 2
    try:
        server = SiteServer(("127.0.0.1", options.port), SiteHandler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"web: port {options.port} is taken (another server?); pick another with --port N", file=sys.stderr)
        else:
            print(f"web: cannot serve on port {options.port}: {error.strerror}", file=sys.stderr)
        return 1
    server.site = site
    print(f"web: serving the game at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
