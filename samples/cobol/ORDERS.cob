      * The order-entry sample: a COBOL program on the screen manager.
      * Its main window holds the day's order lines, paged into a list
      * view on request; "New order..." opens the order form, whose
      * Save asks in a message box and then adds the order to the
      * order file. The order file's name and the next order number
      * are kept in an INI file, read and written through QVWINAPI:
      * the one the command line names, else ORDERS.INI in the
      * working folder. Run as a server job, the INI file stays beside
      * the order file, on the server's machine.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDERS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL ORDER-FILE ASSIGN TO WS-ORDER-FILE-NAME
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS WS-ORDER-FILE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  ORDER-FILE.
       01  ORDER-RECORD.
           05  OR-NUMBER              PIC X(6).
           05  OR-CUSTOMER            PIC X(30).
           05  OR-ITEM                PIC X(10).
           05  OR-QUANTITY            PIC 9(5).
           05  OR-PRICE               PIC 9(5)V99.
           05  OR-DELIVERY-DATE       PIC 9(8).
       WORKING-STORAGE SECTION.
       COPY ORDMAIN.
       COPY ORDLIST.
       COPY ORDFORM.
       COPY QVSERV.
       COPY ORDLINE.
       01  WS-SETTINGS.
           05  WS-COMMAND-LINE        PIC X(1024).
           05  WS-ARGUMENTS           PIC X(1024).
           05  WS-INI-FILE-NAME       PIC X(260).
           05  WS-ORDER-FILE-NAME     PIC X(260).
           05  WS-ORDER-FILE-STATUS   PIC XX.
             88  WS-ORDER-FILE-OPEN             VALUE "00" "05".
           05  WS-NEXT-ORDER          PIC 9(6) VALUE 1.
       01  WS-STATE.
           05  WS-PROGRAM-END         PIC X VALUE "N".
             88  WS-PROGRAM-ENDS                VALUE "Y".
           05  WS-FORM-END            PIC X VALUE "N".
             88  WS-FORM-ENDS                   VALUE "Y".
       01  WS-LINES.
           05  WS-LINE-COUNT          PIC 9(6) VALUE 1000.
           05  WS-FIRST-LINE          PIC 9(6).
           05  WS-LAST-LINE           PIC 9(6).
           05  WS-LINE                PIC 9(6).
           05  WS-ROW                 PIC 9(4) COMP-5.
       01  WS-TODAY                   PIC 9(8).
      * The list view shows whole numbers as the program edits them.
       01  WS-EDITED-LINE             PIC Z(5)9.
       01  WS-EDITED-QUANTITY         PIC Z(4)9.

       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM READ-SETTINGS
           SET ORDMAIN-DO-DISPLAY-AND-RETURN TO TRUE
           CALL "QV" USING ORDMAIN-1 ORDMAIN-2 ORDMAIN-3 ORDMAIN-4
           MOVE 1 TO WS-FIRST-LINE
           MOVE WS-LINE-COUNT TO WS-LAST-LINE
           PERFORM LOAD-LINES
           PERFORM SHOW-ORDER-LINES UNTIL WS-PROGRAM-ENDS
           SET ORDLIST-DO-CLOSE TO TRUE
           CALL "QV" USING ORDLIST-1 ORDLIST-2 ORDLIST-3 ORDLIST-4
           SET ORDMAIN-DO-CLOSE TO TRUE
           CALL "QV" USING ORDMAIN-1 ORDMAIN-2 ORDMAIN-3 ORDMAIN-4
      *    The panel calls return nothing, so RETURN-CODE holds no
      *    result of theirs.
           MOVE 0 TO RETURN-CODE
           STOP RUN.

      * The order lines in the main window, until the user ends.
       SHOW-ORDER-LINES.
           SET ORDLIST-DO-DISPLAY TO TRUE
           CALL "QV" USING ORDLIST-1 ORDLIST-2 ORDLIST-3 ORDLIST-4
           EVALUATE TRUE
               WHEN ORD-LINES-GET-NEXT
                   MOVE ORD-LINES-GET-FROM-KEY TO WS-FIRST-LINE
                   MOVE WS-LINE-COUNT TO WS-LAST-LINE
                   PERFORM LOAD-LINES
               WHEN ORD-LINES-GET-PRIOR
                   MOVE ORD-LINES-GET-FROM-KEY TO WS-LAST-LINE
                   IF WS-LAST-LINE > ORD-LINES-MAX
                       COMPUTE WS-FIRST-LINE =
                           WS-LAST-LINE - ORD-LINES-MAX + 1
                   ELSE
                       MOVE 1 TO WS-FIRST-LINE
                   END-IF
                   PERFORM LOAD-LINES
               WHEN ORD-LINES-START-AT
                   COMPUTE WS-FIRST-LINE = ORD-LINES-START-AT-PERCENT
                       * (WS-LINE-COUNT - 1) / 100 + 1
                   MOVE WS-LINE-COUNT TO WS-LAST-LINE
                   PERFORM LOAD-LINES
               WHEN ORDLIST-NEW-ORDER
                   PERFORM TAKE-ORDER
               WHEN ORDLIST-EXIT
               WHEN ORDLIST-EVENT-CLOSE-WINDOW
               WHEN ORDLIST-EVENT-CLOSE-AND-STOP
                   SET WS-PROGRAM-ENDS TO TRUE
           END-EVALUATE.

      * Lines WS-FIRST-LINE to WS-LAST-LINE into the rows of the list
      * view, as many as its table holds. A key the list view sends
      * back that is no line number starts at the first line.
       LOAD-LINES.
           IF WS-FIRST-LINE NOT NUMERIC OR WS-FIRST-LINE = 0
               MOVE 1 TO WS-FIRST-LINE
           END-IF
           IF WS-LAST-LINE NOT NUMERIC OR WS-LAST-LINE > WS-LINE-COUNT
               MOVE WS-LINE-COUNT TO WS-LAST-LINE
           END-IF
           MOVE 0 TO WS-ROW
           PERFORM VARYING WS-LINE FROM WS-FIRST-LINE BY 1
                   UNTIL WS-LINE > WS-LAST-LINE
                      OR WS-ROW = ORD-LINES-MAX
               ADD 1 TO WS-ROW
               PERFORM PUT-LINE
           END-PERFORM.

      * Line WS-LINE into row WS-ROW, with its place in the file: the
      * first line at 0 %, the last at 100 %. The columns: the line,
      * the item, its description, the quantity and the amount.
       PUT-LINE.
           CALL "ORDLINE" USING WS-LINE ORDER-LINE
           MOVE LOW-VALUES TO ORD-LINES-ROW (WS-ROW)
           COMPUTE ORD-LINES--PERCENT (WS-ROW) =
               (WS-LINE - 1) * 100 / (WS-LINE-COUNT - 1)
           MOVE WS-LINE TO ORD-LINES--KEY (WS-ROW)
           MOVE WS-LINE TO WS-EDITED-LINE
           MOVE WS-EDITED-LINE TO ORD-LINES-COL1 (WS-ROW)
           MOVE LINE-ITEM TO ORD-LINES-COL2 (WS-ROW)
           MOVE LINE-TEXT TO ORD-LINES-COL3 (WS-ROW)
           MOVE LINE-QUANTITY TO WS-EDITED-QUANTITY
           MOVE WS-EDITED-QUANTITY TO ORD-LINES-COL4 (WS-ROW)
           MOVE LINE-AMOUNT TO ORD-LINES-COL5 (WS-ROW).

      * The order form, until the order is saved or given up.
       TAKE-ORDER.
           MOVE WS-NEXT-ORDER TO ORD-NUMBER
           MOVE SPACES TO ORD-CUSTOMER ORD-ITEM
           MOVE ZERO TO ORD-QUANTITY ORD-PRICE
           ACCEPT WS-TODAY FROM DATE YYYYMMDD
           MOVE WS-TODAY TO ORD-DATE
           MOVE "N" TO WS-FORM-END
           PERFORM UNTIL WS-FORM-ENDS
               SET ORDFORM-DO-DISPLAY TO TRUE
               CALL "QV" USING ORDFORM-1 ORDFORM-2 ORDFORM-3 ORDFORM-4
               MOVE ORDFORM-EVENT-ID TO MESSAGE-BOX-ANSWER
               EVALUATE TRUE
                   WHEN ORDFORM-SAVE
                       PERFORM ASK-TO-SAVE
                   WHEN MESSAGE-BOX-YES
                       PERFORM WRITE-ORDER
                   WHEN ORDFORM-CANCEL
                   WHEN ORDFORM-EVENT-CLOSE-WINDOW
                   WHEN ORDFORM-EVENT-CLOSE-AND-STOP
                       SET WS-FORM-ENDS TO TRUE
               END-EVALUATE
           END-PERFORM
           SET ORDFORM-DO-CLOSE TO TRUE
           CALL "QV" USING ORDFORM-1 ORDFORM-2 ORDFORM-3 ORDFORM-4.

      * An order without a customer, an item or a quantity is refused
      * in a box; any other is shown for a last look. The form's next
      * call shows the box and returns its answer as the event.
       ASK-TO-SAVE.
           IF ORD-CUSTOMER = SPACES OR ORD-ITEM = SPACES
              OR ORD-QUANTITY = ZERO
               MOVE "An order needs a customer, an item and a quantity."
                 TO ORDFORM-MESSAGE-TEXT
               SET ORDFORM-MB-EXCLAIM-ICON TO TRUE
               SET ORDFORM-MB-BTN-OK TO TRUE
           ELSE
               MOVE SPACES TO ORDFORM-MESSAGE-TEXT
               STRING "Save order " ORD-NUMBER " for "
                   FUNCTION TRIM (ORD-CUSTOMER) "?"
                   DELIMITED BY SIZE INTO ORDFORM-MESSAGE-TEXT
               SET ORDFORM-MB-QUESTION-ICON TO TRUE
               SET ORDFORM-MB-BTN-YESNO TO TRUE
           END-IF.

      * The order's number is taken first: the next one goes into the
      * INI file, then the order to the end of the order file. A run
      * ended between the two (the job killed, its server stopped)
      * leaves a number unused, never one given twice. When the number
      * cannot be kept the order is not written, and the form stays
      * with what the user typed.
       WRITE-ORDER.
           MOVE ORD-NUMBER TO OR-NUMBER
           MOVE ORD-CUSTOMER TO OR-CUSTOMER
           MOVE ORD-ITEM TO OR-ITEM
           MOVE ORD-QUANTITY TO OR-QUANTITY
           MOVE ORD-PRICE TO OR-PRICE
           MOVE ORD-DATE TO OR-DELIVERY-DATE
           ADD 1 TO WS-NEXT-ORDER
           PERFORM WRITE-NEXT-ORDER
           IF WINAPI-FAILED
               SUBTRACT 1 FROM WS-NEXT-ORDER
               MOVE SPACES TO ORDFORM-MESSAGE-TEXT
               STRING "The order was not saved: its number could not"
                   " be kept: " WINAPI-MESSAGE DELIMITED BY SIZE
                   INTO ORDFORM-MESSAGE-TEXT
               SET ORDFORM-MB-EXCLAIM-ICON TO TRUE
               SET ORDFORM-MB-BTN-OK TO TRUE
           ELSE
               SET WS-FORM-ENDS TO TRUE
               OPEN EXTEND ORDER-FILE
               IF NOT WS-ORDER-FILE-OPEN
                   PERFORM REPORT-FILE-ERROR
               ELSE
                   WRITE ORDER-RECORD
                   CLOSE ORDER-FILE
                   IF WS-ORDER-FILE-STATUS NOT = "00"
                       PERFORM REPORT-FILE-ERROR
                   END-IF
               END-IF
           END-IF.

       REPORT-FILE-ERROR.
           MOVE SPACES TO ORDLIST-MESSAGE-TEXT
           STRING "The order could not be written to "
               FUNCTION TRIM (WS-ORDER-FILE-NAME) " (status "
               WS-ORDER-FILE-STATUS ")."
               DELIMITED BY SIZE INTO ORDLIST-MESSAGE-TEXT
           SET ORDLIST-MESSAGE-IN-MESSAGEBOX TO TRUE.

      * The INI file's [Orders] section: File, the order file, and
      * NextOrder, the number of the next order.
       READ-SETTINGS.
      *    A server job's command line ends with its run-mode token
      *    (QV_SOCK: or QV_PORT:), which is the runtime's: the
      *    program's own arguments are what stands before it.
           ACCEPT WS-COMMAND-LINE FROM COMMAND-LINE
           MOVE SPACES TO WS-ARGUMENTS
           UNSTRING WS-COMMAND-LINE
               DELIMITED BY "QV_SOCK:" OR "QV_PORT:"
               INTO WS-ARGUMENTS
           MOVE FUNCTION TRIM (WS-ARGUMENTS) TO WS-INI-FILE-NAME
           IF WS-INI-FILE-NAME = SPACES
      *        A name with a folder in it: Windows takes a bare name
      *        as one in its own folder.
               MOVE ".\ORDERS.INI" TO WS-INI-FILE-NAME
           END-IF
           MOVE "File" TO INI-FILE-KEY
           MOVE "ORDERS.DAT" TO INI-FILE-VALUE
           PERFORM READ-INI-VALUE
           MOVE INI-FILE-VALUE TO WS-ORDER-FILE-NAME
           MOVE "NextOrder" TO INI-FILE-KEY
           MOVE "1" TO INI-FILE-VALUE
           PERFORM READ-INI-VALUE
           IF FUNCTION TEST-NUMVAL (INI-FILE-VALUE) = 0
               COMPUTE WS-NEXT-ORDER = FUNCTION NUMVAL (INI-FILE-VALUE)
           END-IF.

       READ-INI-VALUE.
           SET WINAPI-INI-GET TO TRUE
           PERFORM CALL-INI-SERVICE.

      * Both keys, so that the file names the order file it counts.
       WRITE-NEXT-ORDER.
           MOVE "File" TO INI-FILE-KEY
           MOVE WS-ORDER-FILE-NAME TO INI-FILE-VALUE
           PERFORM WRITE-INI-VALUE
           IF NOT WINAPI-FAILED
               MOVE "NextOrder" TO INI-FILE-KEY
               MOVE WS-NEXT-ORDER TO INI-FILE-VALUE
               PERFORM WRITE-INI-VALUE
           END-IF.

       WRITE-INI-VALUE.
           SET WINAPI-INI-PUT TO TRUE
           PERFORM CALL-INI-SERVICE.

      * The INI file is the program's own, on its machine: the call
      * asks to run here, also in a server job.
       CALL-INI-SERVICE.
           MOVE "Orders" TO INI-FILE-SECTION
           MOVE WS-INI-FILE-NAME TO INI-FILE-FILENAME
           SET WINAPI-RUN-HERE TO TRUE
           CALL "QVWINAPI" USING WINAPI-RECORD INI-FILE-RECORD
               INI-FILE-FILENAME OMITTED OMITTED OMITTED OMITTED.
