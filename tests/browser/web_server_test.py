#!/usr/bin/env python3
"""Tests of tools/web_server.py on a small site folder of its own: it sends
only the folder's files, the precompressed copy that the request takes, the
types browsers need, 304 for a file asked again unchanged, and refuses a
taken port with one line. The browser test (tools/web_test.sh) runs it.

    python3 tests/browser/web_server_test.py
"""

import gzip
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = os.path.join(ROOT, "tools", "web_server.py")

WASM = b"\0asm" + bytes(range(256)) * 8
# The compressed copies as the site holds them (no time in their header, so
# the expected bytes are the same whenever they are made).
WASM_GZ = gzip.compress(WASM, mtime=0)
JS_GZ = gzip.compress(b"var Module;", mtime=0)


def make_site(folder):
    files = {
        "index.html": b"<!doctype html><title>game</title>",
        "index.wasm": WASM,
        "index.wasm.gz": WASM_GZ,
        "index.wasm.br": b"pretend brotli",
        "index.js": b"var Module;",
        "index.js.gz": JS_GZ,
        ".hidden": b"not for the web",
        "icons/icon.png": b"\x89PNG",
    }
    for name, data in files.items():
        path = os.path.join(folder, "site", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    with open(os.path.join(folder, "secret.txt"), "wb") as f:
        f.write(b"outside the site")
    os.symlink(os.path.join(folder, "secret.txt"), os.path.join(folder, "site", "link.txt"))
    return os.path.join(folder, "site")


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        site = make_site(cls.folder.name)
        cls.server = subprocess.Popen([sys.executable, SERVER, site], stdout=subprocess.PIPE, text=True)
        cls.first_line = cls.server.stdout.readline().strip()
        cls.port = int(cls.first_line.rsplit(":", 1)[1].split("/", 1)[0])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, path, headers=None):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", headers=headers or {})
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                return answer.status, dict(answer.headers), answer.read()
        except urllib.error.HTTPError as error:
            return error.code, dict(error.headers), error.read()

    def test_prints_the_address_it_bound(self):
        self.assertRegex(self.first_line, r"^web: serving the game at http://127\.0\.0\.1:\d+/ ")
        self.assertNotEqual(self.port, 0)

    def test_only_the_sites_files(self):
        cases = [  # path, status
            ("/", 200),
            ("/index.html", 200),
            ("/index.html?trace", 200),
            ("/icons/icon.png", 200),
            ("/icons/", 404),          # a folder: no listing
            ("/icons", 404),
            ("/.hidden", 404),
            ("/../secret.txt", 404),
            ("/%2e%2e/secret.txt", 404),
            ("/link.txt", 404),        # a link out of the folder
            ("/missing.js", 404),
        ]
        for path, status in cases:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], status)

    def test_sends_the_copy_the_request_takes(self):
        cases = [  # Accept-Encoding, Content-Encoding sent, body
            ("br, gzip", "br", b"pretend brotli"),
            ("gzip, deflate, br;q=0", "gzip", WASM_GZ),
            ("gzip;q=0.5, br;q=0.8", "br", b"pretend brotli"),
            ("identity", None, WASM),
            (None, None, WASM),
        ]
        for accepted, coding, body in cases:
            with self.subTest(accepted=accepted):
                status, headers, got = self.get("/index.wasm", {"Accept-Encoding": accepted} if accepted else {})
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), coding)
                self.assertEqual(headers["Content-Type"], "application/wasm")
                self.assertEqual(headers["Vary"], "Accept-Encoding")
                self.assertEqual(got, body)
                self.assertEqual(int(headers["Content-Length"]), len(body))
        # No brotli copy: gzip, whatever the order of preference.
        status, headers, got = self.get("/index.js", {"Accept-Encoding": "br, gzip"})
        self.assertEqual((headers.get("Content-Encoding"), got), ("gzip", JS_GZ))
        self.assertTrue(headers["Content-Type"].startswith("text/javascript"))

    def test_unchanged_file_asked_again_is_304(self):
        _, headers, _ = self.get("/index.wasm", {"Accept-Encoding": "gzip"})
        status, _, body = self.get("/index.wasm", {"Accept-Encoding": "gzip", "If-None-Match": headers["ETag"]})
        self.assertEqual((status, body), (304, b""))
        # Another coding is another file.
        status, _, _ = self.get("/index.wasm", {"Accept-Encoding": "br", "If-None-Match": headers["ETag"]})
        self.assertEqual(status, 200)

    def test_a_taken_port_is_one_line_and_status_1(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            run = subprocess.run([sys.executable, SERVER, os.path.join(self.folder.name, "site"), "--port", str(port)],
                                 capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        self.assertEqual(run.stderr.splitlines(), [f"web: port {port} is taken (another server?); pick another with --port N"])


if __name__ == "__main__":
    unittest.main()
