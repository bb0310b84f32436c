       IDENTIFICATION DIVISION.
       PROGRAM-ID. QVUNLOAD.
      * Unloads the legacy panel library into the form the converter
      * reads: its records one after another, 200 bytes each, the
      * shorter ones padded with blanks, in key order.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT PANEL-MASTER ASSIGN TO "PANELS.DAT"
               ORGANIZATION INDEXED ACCESS SEQUENTIAL
               RECORD KEY PM-KEY.
           SELECT UNLOADED ASSIGN TO "PANELS.SOR"
               ORGANIZATION SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  PANEL-MASTER RECORD VARYING 86 TO 200.
       01  PM-RECORD.
           05  PM-KEY                   PIC X(13).
           05  FILLER                   PIC X(187).
       FD  UNLOADED.
       01  UNLOADED-RECORD              PIC X(200).
       WORKING-STORAGE SECTION.
       01  AT-END                       PIC X VALUE "N".
       PROCEDURE DIVISION.
           OPEN INPUT PANEL-MASTER OUTPUT UNLOADED
           PERFORM UNTIL AT-END = "Y"
               MOVE SPACES TO PM-RECORD
               READ PANEL-MASTER NEXT
                   AT END MOVE "Y" TO AT-END
                   NOT AT END WRITE UNLOADED-RECORD FROM PM-RECORD
               END-READ
           END-PERFORM
           CLOSE PANEL-MASTER UNLOADED
           STOP RUN.
