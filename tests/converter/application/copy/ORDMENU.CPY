      * The legacy screen manager's fields of panel ORDMENU.
       01  ORDMENU-PANEL.
           05  ORDMENU-NAME                   PIC X(8).
           05  ORDMENU-NUMB-OF-FIELDS         PIC 999.
           05  ORDMENU-MENU-LINE              PIC X(80).
           05  ORDMENU-MENU-MSG               PIC X(80).
           05  ORDMENU-DISPLAY-OPTION         PIC X.
           05  ORDMENU-CURSOR-FIELD           PIC 999.
           05  ORDMENU-CURSOR-OFFSET          PIC 999.
           05  ORDMENU-EXIT-KEY               PIC 999.
           05  ORDMENU-REPAINT-SCREEN         PIC X.
           05  ORDMENU-OFFSET-ROW             PIC 99.
           05  ORDMENU-OFFSET-COL             PIC 99.
           05  ORDMENU-FIELD-PAINT            PIC X.
           05  ORDMENU-FIELD-COLOR            PIC 99.
           05  ORDMENU-FIELD-OPTION           PIC X.
           05  MENU-CHOICE                    PIC X.
           05  MENU-MESSAGE                   PIC X(40).
       01  ORDMENU-PASS-TO-EXIT               PIC X(80).
