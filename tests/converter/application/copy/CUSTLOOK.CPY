      * The legacy screen manager's fields of panel CUSTLOOK.
       01  CUSTLOOK-PANEL.
           05  LOOK-NAME                      PIC X(8).
           05  LOOK-NUMB-OF-FIELDS            PIC 999.
           05  LOOK-MENU-LINE                 PIC X(80).
           05  LOOK-MENU-MSG                  PIC X(80).
           05  LOOK-DISPLAY-OPTION            PIC X.
           05  LOOK-CURSOR-FIELD              PIC 999.
           05  LOOK-CURSOR-OFFSET             PIC 999.
           05  LOOK-EXIT-KEY                  PIC 999.
           05  LOOK-REPAINT-SCREEN            PIC X.
           05  LOOK-OFFSET-ROW                PIC 99.
           05  LOOK-OFFSET-COL                PIC 99.
           05  LOOK-FIELD-PAINT               PIC X.
           05  LOOK-FIELD-COLOR               PIC 99.
           05  LOOK-FIELD-OPTION              PIC X.
           05  LOOK-SORT                      PIC X.
           05  LOOK-LINE-1                    PIC X(30).
           05  LOOK-LINE-2                    PIC X(30).
           05  LOOK-LINE-3                    PIC X(30).
       01  CUSTLOOK-PASS-TO-EXIT              PIC X(80).
