# A web server on loopback for the web request tests: Python's http.server with paths that show
# what a request looked like and how a reply may arrive. Writes its port and pid into the folder
# it is given; with --port80-if-root it listens on port 80 when it runs as root and that port is
# free. Every request's path is added to the file "requests" of the folder (written whole).
# Each reply is a status line and headers, then:
#   /echo...       the request's bytes exactly as they came
#   /bytes/N       N bytes of a known pattern, then close
#   /pieces/N/K    N bytes in pieces of K bytes, each sent on its own (with a pause unless K is 1)
#   /close         nothing: the connection closes without data
#   /files/NAME    the bytes of the file NAME of the folder as they stand (404 when it is missing);
#                  /updates/NAME alike, for the update checks
import http.server
import os
import socket
import sys
import threading
import time

from loopback import announce, claim, listen


def pattern(n):
    return bytes((i * 7 + 3) % 251 for i in range(n))


class Recording:
    """The request stream, keeping a copy of every line the parser reads."""

    def __init__(self, stream):
        self.stream, self.seen = stream, b""

    def readline(self, *limit):
        line = self.stream.readline(*limit)
        self.seen += line
        return line

    def __getattr__(self, name):
        return getattr(self.stream, name)


folder = sys.argv[1]
seen = []
seen_lock = threading.Lock()


def note(path):
    with seen_lock:
        seen.append(path)
        part = os.path.join(folder, "requests.part")
        with open(part, "w") as f:
            f.write("".join(p + "\n" for p in seen))
        os.rename(part, os.path.join(folder, "requests"))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def setup(self):
        super().setup()
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.rfile = Recording(self.rfile)

    def log_message(self, *args):
        pass

    def head(self, length):
        self.send_response(200)
        self.send_header("Content-Length", str(length))
        self.end_headers()
        self.wfile.flush()

    def do_GET(self):
        note(self.path)
        parts = self.path.split("/")
        if parts[1] in ("files", "updates") and len(parts) == 3 and parts[2] not in ("", ".", "..", "requests"):
            try:
                with open(os.path.join(folder, parts[2]), "rb") as f:
                    data = f.read()
            except OSError:
                self.send_error(404)
                return
            self.head(len(data))
            self.wfile.write(data)
        elif self.path.startswith("/echo"):
            seen = self.rfile.seen
            self.head(len(seen))
            self.wfile.write(seen)
        elif parts[1] == "bytes":
            self.head(int(parts[2]))
            self.wfile.write(pattern(int(parts[2])))
        elif parts[1] == "pieces":
            data, size = pattern(int(parts[2])), int(parts[3])
            self.head(len(data))
            for at in range(0, len(data), size):
                self.wfile.write(data[at:at + size])
                self.wfile.flush()
                if size > 1:
                    time.sleep(0.05)
        self.close_connection = True


def main():
    server = None

    def make(port):
        nonlocal server
        server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)

    port = None
    if "--port80-if-root" in sys.argv[2:] and os.geteuid() == 0 and claim(80):
        try:
            make(80)
            port = 80
        except OSError:
            pass
    if port is None:
        port = listen(make)
    announce(folder, port)
    server.serve_forever()


main()
