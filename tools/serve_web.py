#!/usr/bin/env python3
"""Serves the web build's folder on 127.0.0.1 (tools/web.sh runs it).

    python3 tools/serve_web.py DIR [PORT]

PORT 0 (the default) takes a free port. Once bound it prints the address it
really serves, one line; a port that is taken is one clear line and exit 1.
"""
import errno
import functools
import http.server
import sys


def main():
    if len(sys.argv) not in (2, 3):
        print("web: usage: serve_web.py DIR [PORT]", file=sys.stderr)
        return 2
    folder = sys.argv[1]
    try:
        port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
        if not 0 <= port <= 65535:
            raise ValueError
    except ValueError:
        print(f"web: --port needs a port number from 1 to 65535, not {sys.argv[2]}", file=sys.stderr)
        return 2
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            print(f"web: port {port} on 127.0.0.1 is taken (another server?): "
                  "leave --port out for a free one, or pick another", file=sys.stderr)
        else:
            print(f"web: cannot serve on 127.0.0.1:{port}: {e.strerror}", file=sys.stderr)
        return 1
    with server:
        print(f"web: serving the game at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
