# A mail server on loopback for the mail tests: aiosmtpd with an authenticator that knows one
# user, LOGIN and PLAIN offered without TLS. Writes its port and pid into the folder it is given,
# and each mail it accepts as mailN.eml (the message as stored) with mailN.json (envelope, login).
import asyncio
import json
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

from loopback import announce, listen

USER, PASSWORD = b"qvuser", b"s3cret pw"


class Authenticator:
    def __call__(self, server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == USER
              and auth_data.password == PASSWORD)
        return AuthResult(success=ok, handled=False, auth_data=auth_data)


class Handler:
    def __init__(self, folder):
        self.folder, self.count = folder, 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "mail%d" % self.count)
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        login = session.auth_data.login.decode() if session.authenticated else ""
        facts = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "login": login,
                 "hello": session.host_name}
        with open(base + ".part", "w") as f:
            json.dump(facts, f)
        os.rename(base + ".part", base + ".json")
        return "250 OK"


class LoginPrompts(SMTP):
    AuthLoginUsernameChallenge = "Username:"
    AuthLoginPasswordChallenge = "Password:"


def main():
    folder = sys.argv[1]
    handler = Handler(folder)
    loop = asyncio.new_event_loop()
    factory = lambda: LoginPrompts(handler, authenticator=Authenticator(), auth_require_tls=False,
                                   hostname="qvmail.test")
    port = listen(lambda port: loop.run_until_complete(loop.create_server(factory, "127.0.0.1", port)))
    announce(folder, port)
    loop.run_forever()


main()
