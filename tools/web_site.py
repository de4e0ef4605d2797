#!/usr/bin/env python3
"""Makes the game's web site folder from the web build: the game's files and
nothing else, ready to copy to any web host.

    python3 tools/web_site.py build/web build/web-site

The folder holds index.html, the game's script, WebAssembly and data, the
icons, the web app manifest and the service worker. The build's version
(a hash of those files) names the service worker's cache, so a new build
replaces the kept files whole. Every file of 1 KiB or more that is not
compressed already gets its brotli (NAME.br) and gzip (NAME.gz) copies beside it,
for a server to send as they are (tools/web_server.py does).
Writes the folder anew each time; one error line and exit status 1 when
something is missing.
"""

import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.path.join(ROOT, "src", "platform", "web")
# From the build: the page and the game the page loads.
BUILT = ("index.html", "index.js", "index.wasm", "index.data")
# From the page's own folder, as they are.
KEPT = ("manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png")
# What the page downloads while its loading bar fills.
LOADED = ("index.js", "index.wasm", "index.data")
ALREADY_COMPRESSED = (".png",)
SIZES_MARK = "{/* the loaded files' sizes */}"
VERSION_MARK = "@GAME_VERSION@"
FILES_MARK = "[/* the game's files */]"


def fail(message):
    print(f"web: {message}", file=sys.stderr)
    sys.exit(1)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as error:
        fail(f"cannot read {path} ({error.strerror})")


def substitute(text, mark, value, where):
    if text.count(mark) != 1:
        fail(f"{where} must hold {mark} once")
    return text.replace(mark, value)


def compress(path):
    """Writes PATH.gz and PATH.br beside PATH."""
    data = read(path)
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, compresslevel=9, mtime=0))
    try:
        subprocess.run(["brotli", "--best", "--force", "--output=" + path + ".br", path], check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        fail(f"brotli cannot compress {path} ({error}); tools/web.sh installs it")


def main():
    if len(sys.argv) != 3:
        fail("usage: python3 tools/web_site.py BUILD_DIR SITE_DIR")
    build, site = sys.argv[1], sys.argv[2]
    files = {name: read(os.path.join(build, name)) for name in BUILT}
    files.update({name: read(os.path.join(PAGE, name)) for name in KEPT})
    worker = read(os.path.join(PAGE, "service_worker.js")).decode()

    version = hashlib.sha256(b"".join(hashlib.sha256(files[n]).digest() for n in sorted(files))).hexdigest()[:16]
    sizes = json.dumps({name: len(files[name]) for name in LOADED})
    page = files["index.html"].decode()
    page = substitute(page, SIZES_MARK, sizes, "the page (shell.html)")
    page = substitute(page, VERSION_MARK, version, "the page (shell.html)")
    files["index.html"] = page.encode()
    # The address of the folder itself is the page too.
    kept = json.dumps(["./"] + sorted(files))
    worker = substitute(worker, VERSION_MARK, version, "service_worker.js")
    worker = substitute(worker, FILES_MARK, kept, "service_worker.js")
    files["sw.js"] = worker.encode()

    partial = site.rstrip("/") + ".partial"
    shutil.rmtree(partial, ignore_errors=True)
    os.makedirs(partial)
    for name, data in files.items():
        path = os.path.join(partial, name)
        with open(path, "wb") as f:
            f.write(data)
        if len(data) >= 1024 and not name.endswith(ALREADY_COMPRESSED):
            compress(path)
    shutil.rmtree(site, ignore_errors=True)
    os.rename(partial, site)
    print(f"web: the site is {site} (version {version})")


if __name__ == "__main__":
    main()
