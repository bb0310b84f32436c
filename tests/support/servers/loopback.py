# What the loopback servers of the tests share: a free port below 10000, which the four-digit
# port fields of the mail and web records can name, claimed as the test programs claim theirs
# (tests/support/port_claim.h: a lock on the port's byte of one file of the machine, held while the
# server runs), and the ready file that tells the test the server listens (port and pid, written
# whole by a rename).
import fcntl
import os
import random

CLAIM_FILE = "/tmp/qv-test-ports.lock"
_claims = None


def claim(port):
    """Takes the port's claim for the rest of the process; False when another holds it."""
    global _claims
    if _claims is None:
        try:
            _claims = open(CLAIM_FILE, "a+b")
        except OSError:
            return True  # without the file (another user's) the port is only tried
    try:
        fcntl.lockf(_claims, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, port, os.SEEK_SET)
        return True
    except OSError:
        return False


def unclaim(port):
    if _claims is not None:
        fcntl.lockf(_claims, fcntl.LOCK_UN, 1, port, os.SEEK_SET)


def listen(start):
    """Starts the server on a free port below 10000 and returns the port."""
    for _ in range(1000):
        port = random.randint(4000, 9999)
        if not claim(port):
            continue
        try:
            start(port)
            return port
        except OSError:
            unclaim(port)
    raise SystemExit("no free port")


def announce(folder, port):
    with open(os.path.join(folder, "ready.part"), "w") as f:
        f.write("%d %d\n" % (port, os.getpid()))
    os.rename(os.path.join(folder, "ready.part"), os.path.join(folder, "ready"))
