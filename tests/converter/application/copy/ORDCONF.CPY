      * The legacy screen manager's fields of panel ORDCONF.
       01  ORDCONF-PANEL.
           05  ORDCONF-NAME                   PIC X(8).
           05  ORDCONF-NUMB-OF-FIELDS         PIC 999.
           05  ORDCONF-MENU-LINE              PIC X(80).
           05  ORDCONF-MENU-MSG               PIC X(80).
           05  ORDCONF-DISPLAY-OPTION         PIC X.
           05  ORDCONF-CURSOR-FIELD           PIC 999.
           05  ORDCONF-CURSOR-OFFSET          PIC 999.
           05  ORDCONF-EXIT-KEY               PIC 999.
           05  ORDCONF-REPAINT-SCREEN         PIC X.
           05  ORDCONF-OFFSET-ROW             PIC 99.
           05  ORDCONF-OFFSET-COL             PIC 99.
           05  ORDCONF-FIELD-PAINT            PIC X.
           05  ORDCONF-FIELD-COLOR            PIC 99.
           05  ORDCONF-FIELD-OPTION           PIC X.
           05  CONF-ANSWER                    PIC X.
       01  ORDCONF-PASS-TO-EXIT               PIC X(80).
