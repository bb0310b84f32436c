      * The services call of QV32 as the order-entry sample makes it:
      * the control record of every call, and the record and the file
      * name of the INI file services. The answers of the panels'
      * message boxes come back as these events.
       01  WINAPI-RECORD.
           05  WINAPI-STATUS          PIC S9(9) COMP-5.
             88  WINAPI-FAILED                  VALUE 0.
      *      Put there before the call, a service that would go to the
      *      user's machine in a server job runs in the job itself.
             88  WINAPI-RUN-HERE                VALUE -773077064.
           05  WINAPI-ERROR-CODE      PIC S9(9) COMP-5.
           05  WINAPI-MESSAGE         PIC X(255).
           05  WINAPI-FUNCTION-CODE   PIC S9(4) COMP-5.
             88  WINAPI-INI-GET                 VALUE 5.
             88  WINAPI-INI-PUT                 VALUE 6.
       01  INI-FILE-RECORD.
           05  INI-FILE-SECTION       PIC X(254).
           05  INI-FILE-KEY           PIC X(32).
           05  INI-FILE-VALUE         PIC X(1023).
           05  INI-FILE-COUNT         PIC S9(9) COMP-5.
       01  INI-FILE-FILENAME          PIC X(1023).
       01  MESSAGE-BOX-ANSWER         PIC S9(4) COMP-5.
           88  MESSAGE-BOX-OK                   VALUE 8055.
           88  MESSAGE-BOX-CANCEL               VALUE 8051.
           88  MESSAGE-BOX-YES                  VALUE 8058.
           88  MESSAGE-BOX-NO                   VALUE 8054.
