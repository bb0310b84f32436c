      * One of the day's order lines of the order-entry sample, made
      * from its number: the article, its description, a quantity and
      * the amount at the article's price.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDLINE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ARTICLE-VALUES.
           05  FILLER                PIC X(34)
               VALUE "PAP-A4    Paper A4, 500 sheets    ".
           05  FILLER                PIC 9(5)V99 VALUE 4.99.
           05  FILLER                PIC X(34)
               VALUE "TONER-K   Toner cartridge, black  ".
           05  FILLER                PIC 9(5)V99 VALUE 64.50.
           05  FILLER                PIC X(34)
               VALUE "STAPLER   Stapler, 50 sheets      ".
           05  FILLER                PIC 9(5)V99 VALUE 12.75.
           05  FILLER                PIC X(34)
               VALUE "BINDER-2R Ring binder, two rings  ".
           05  FILLER                PIC 9(5)V99 VALUE 2.89.
           05  FILLER                PIC X(34)
               VALUE "ENV-C5    Envelopes C5, 50        ".
           05  FILLER                PIC 9(5)V99 VALUE 6.50.
           05  FILLER                PIC X(34)
               VALUE "PEN-BLUE  Ballpoint pens, blue    ".
           05  FILLER                PIC 9(5)V99 VALUE 0.95.
           05  FILLER                PIC X(34)
               VALUE "LAMP-LED  Desk lamp, LED          ".
           05  FILLER                PIC 9(5)V99 VALUE 34.90.
           05  FILLER                PIC X(34)
               VALUE "LABELS    Labels, 1000 on a roll  ".
           05  FILLER                PIC 9(5)V99 VALUE 18.20.
       01  ARTICLE-TABLE REDEFINES ARTICLE-VALUES.
           05  ARTICLE OCCURS 8.
               10  ARTICLE-CODE      PIC X(10).
               10  ARTICLE-TEXT      PIC X(24).
               10  ARTICLE-PRICE     PIC 9(5)V99.
       01  ARTICLE-NUMBER            PIC 9(4) COMP-5.
       LINKAGE SECTION.
       01  LINE-NUMBER               PIC 9(6).
       COPY ORDLINE.
       PROCEDURE DIVISION USING LINE-NUMBER ORDER-LINE.
           COMPUTE ARTICLE-NUMBER =
               FUNCTION MOD (LINE-NUMBER * 5, 8) + 1
           MOVE ARTICLE-CODE (ARTICLE-NUMBER) TO LINE-ITEM
           MOVE ARTICLE-TEXT (ARTICLE-NUMBER) TO LINE-TEXT
           COMPUTE LINE-QUANTITY =
               FUNCTION MOD (LINE-NUMBER * 7, 97) + 1
           COMPUTE LINE-AMOUNT =
               LINE-QUANTITY * ARTICLE-PRICE (ARTICLE-NUMBER)
           GOBACK.
