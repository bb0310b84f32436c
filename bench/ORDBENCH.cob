      * The order form of the COBOL order-entry sample shown and then
      * redisplayed as often as the caller asks, its quantity changed
      * before each redisplay, and closed: the COBOL side of the
      * redisplay benchmark.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDBENCH.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY ORDFORM.
       01  WS-TURN                    PIC S9(9) COMP-5.
       LINKAGE SECTION.
       01  REDISPLAYS                 PIC S9(9) COMP-5.
       PROCEDURE DIVISION USING REDISPLAYS.
           SET ORDFORM-DO-DISPLAY-AND-RETURN TO TRUE
           CALL "QV" USING ORDFORM-1 ORDFORM-2 ORDFORM-3 ORDFORM-4
           PERFORM VARYING WS-TURN FROM 1 BY 1
                   UNTIL WS-TURN > REDISPLAYS
               MOVE WS-TURN TO ORD-QUANTITY
               SET ORDFORM-DO-DISPLAY-AND-RETURN TO TRUE
               CALL "QV" USING ORDFORM-1 ORDFORM-2 ORDFORM-3 ORDFORM-4
           END-PERFORM
           SET ORDFORM-DO-CLOSE TO TRUE
           CALL "QV" USING ORDFORM-1 ORDFORM-2 ORDFORM-3 ORDFORM-4
           GOBACK.
