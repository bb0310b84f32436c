      * The legacy screen manager's fields of panel ORDLINES.
       01  ORDLINES-PANEL.
           05  ORDLINES-NAME                  PIC X(8).
           05  ORDLINES-NUMB-OF-FIELDS        PIC 999.
           05  ORDLINES-MENU-LINE             PIC X(80).
           05  ORDLINES-MENU-MSG              PIC X(80).
           05  ORDLINES-DISPLAY-OPTION        PIC X.
           05  ORDLINES-CURSOR-FIELD          PIC 999.
           05  ORDLINES-CURSOR-OFFSET         PIC 999.
           05  ORDLINES-EXIT-KEY              PIC 999.
           05  ORDLINES-REPAINT-SCREEN        PIC X.
           05  ORDLINES-OFFSET-ROW            PIC 99.
           05  ORDLINES-OFFSET-COL            PIC 99.
           05  ORDLINES-FIELD-PAINT           PIC X.
           05  ORDLINES-FIELD-COLOR           PIC 99.
           05  ORDLINES-FIELD-OPTION          PIC X.
           05  ORD-NUMBER                     PIC 9(8).
           05  ORD-CUSTOMER                   PIC 9(6).
           05  ORD-ITEM-1                     PIC X(10).
           05  ORD-QTY-1                      PIC 9(5).
           05  ORD-ITEM-2                     PIC X(10).
           05  ORD-QTY-2                      PIC 9(5).
       01  ORDLINES-PASS-TO-EXIT              PIC X(80).
