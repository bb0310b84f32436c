      * One order line as ORDLINE makes it; the amount's digits go to
      * the list view as they stand.
       01  ORDER-LINE.
           05  LINE-ITEM              PIC X(10).
           05  LINE-TEXT              PIC X(24).
           05  LINE-QUANTITY          PIC 9(5).
           05  LINE-AMOUNT            PIC 9(7)V99.
           05  LINE-AMOUNT-DIGITS REDEFINES LINE-AMOUNT PIC X(9).
