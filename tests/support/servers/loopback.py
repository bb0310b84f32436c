# What the loopback servers of the tests share: a free port below 10000, which the four-digit
# port fields of the mail and web records can name, and the ready file that tells the test the
# server listens (port and pid, written whole by a rename).
import os
import random


def listen(start):
    """Starts the server on a free port below 10000 and returns the port."""
    for _ in range(1000):
        port = random.randint(4000, 9999)
        try:
            start(port)
            return port
        except OSError:
            pass
    raise SystemExit("no free port")


def announce(folder, port):
    with open(os.path.join(folder, "ready.part"), "w") as f:
        f.write("%d %d\n" % (port, os.getpid()))
    os.rename(os.path.join(folder, "ready.part"), os.path.join(folder, "ready"))
