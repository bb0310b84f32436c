      * The control fields of whichever plain panel a program shows,
      * by the generic prefix PANEL.
       01  PANEL-CONTROL.
           05  PANEL-NAME                     PIC X(8).
           05  PANEL-NUMB-OF-FIELDS           PIC 999.
           05  PANEL-MENU-LINE                PIC X(80).
           05  PANEL-MENU-MSG                 PIC X(80).
           05  PANEL-DISPLAY-OPTION           PIC X.
           05  PANEL-CURSOR-FIELD             PIC 999.
           05  PANEL-CURSOR-OFFSET            PIC 999.
           05  PANEL-EXIT-KEY                 PIC 999.
           05  PANEL-REPAINT-SCREEN           PIC X.
           05  PANEL-OFFSET-ROW               PIC 99.
           05  PANEL-OFFSET-COL               PIC 99.
           05  PANEL-FIELD-PAINT              PIC X.
           05  PANEL-FIELD-COLOR              PIC 99.
           05  PANEL-FIELD-OPTION             PIC X.
