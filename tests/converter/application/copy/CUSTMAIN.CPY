      * The legacy screen manager's fields of panel CUSTMAIN.
       01  CUSTMAIN-PANEL.
           05  CUSTMAIN-NAME                  PIC X(8).
           05  CUSTMAIN-NUMB-OF-FIELDS        PIC 999.
           05  CUSTMAIN-MENU-LINE             PIC X(80).
           05  CUSTMAIN-MENU-MSG              PIC X(80).
           05  CUSTMAIN-DISPLAY-OPTION        PIC X.
           05  CUSTMAIN-CURSOR-FIELD          PIC 999.
           05  CUSTMAIN-CURSOR-OFFSET         PIC 999.
           05  CUSTMAIN-EXIT-KEY              PIC 999.
           05  CUSTMAIN-REPAINT-SCREEN        PIC X.
           05  CUSTMAIN-OFFSET-ROW            PIC 99.
           05  CUSTMAIN-OFFSET-COL            PIC 99.
           05  CUSTMAIN-FIELD-PAINT           PIC X.
           05  CUSTMAIN-FIELD-COLOR           PIC 99.
           05  CUSTMAIN-FIELD-OPTION          PIC X.
           05  CUST-NUMBER                    PIC 9(6).
           05  CUST-NAME                      PIC X(30).
           05  CUST-STREET                    PIC X(30).
           05  CUST-CITY                      PIC X(20).
           05  CUST-RATING                    PIC X.
       01  CUSTMAIN-PASS-TO-EXIT              PIC X(80).
