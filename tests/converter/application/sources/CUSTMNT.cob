       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUSTMNT.
      * Customer maintenance, with the look-up pop-up and the
      * confirmation pop-up.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
           COPY LEGKEYS.
           COPY CUSTMAIN.
           COPY CUSTLOOK.
           COPY ORDCONF.
       01  MSG-TEXT                 PIC X(60).
       PROCEDURE DIVISION.
       MAIN-LINE.
           PERFORM EDIT-CUSTOMER
               UNTIL CUSTMAIN-EXIT-KEY = F3 OR 222.
           GOBACK.
       EDIT-CUSTOMER.
           CALL "QVSCREEN" USING CUSTMAIN-PASS-TO-EXIT CUSTMAIN-PANEL
           IF CUSTMAIN-EXIT-KEY = F4
               PERFORM LOOK-UP
           END-IF
           IF CUSTMAIN-EXIT-KEY =
               F10 PERFORM SAVE-CUSTOMER.
       LOOK-UP.
           CALL "QVSCREEN" USING CUSTLOOK-PASS-TO-EXIT CUSTLOOK-PANEL
           IF LOOK-EXIT-KEY OF CUSTLOOK-PANEL = ESCAPE
               MOVE SPACES TO LOOK-LINE-1
           END-IF
           EVALUATE TRUE
               WHEN LOOK-EXIT-KEY IN CUSTLOOK-PANEL = ENTER-KEY
                   MOVE LOOK-LINE-1 TO CUST-NAME
           END-EVALUATE.
       SAVE-CUSTOMER.
           CALL "QVSCREEN" USING ORDCONF-PASS-TO-EXIT ORDCONF-PANEL
           IF ORDCONF-EXIT-KEY NOT = ESCAPE AND CONF-ANSWER = "Y"
               MOVE "CUSTOMER SAVED, PRESS ENTER-KEY OR ESCAPE TO RETURN
      -            " TO THE MENU" TO MSG-TEXT
           END-IF.
