# A server on loopback for the web request tests that resets every connection as soon as it has
# accepted it (a linger time of 0), so that a request sent after the connect meets a reset. Writes
# its port and pid into the folder it is given.
import socket
import struct
import sys

from loopback import announce, listen


def main():
    folder = sys.argv[1]
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    port = listen(lambda p: server.bind(("127.0.0.1", p)))
    server.listen(16)
    announce(folder, port)
    while True:
        connection, _ = server.accept()
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        connection.close()


main()
