       IDENTIFICATION DIVISION.
       PROGRAM-ID. QVLOAD.
      * Builds an indexed panel library, as the legacy screen manager
      * keeps one, from a file of 200-byte records in any order.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RECORDS-IN ASSIGN TO "RECORDS.IN"
               ORGANIZATION SEQUENTIAL.
           SELECT PANEL-MASTER ASSIGN TO "PANELS.DAT"
               ORGANIZATION INDEXED ACCESS RANDOM
               RECORD KEY PM-KEY.
       DATA DIVISION.
       FILE SECTION.
       FD  RECORDS-IN.
       01  IN-RECORD                    PIC X(200).
       FD  PANEL-MASTER RECORD VARYING 86 TO 200.
       01  PM-RECORD.
           05  PM-KEY                   PIC X(13).
           05  FILLER                   PIC X(187).
       WORKING-STORAGE SECTION.
       01  AT-END                       PIC X VALUE "N".
       PROCEDURE DIVISION.
           OPEN INPUT RECORDS-IN OUTPUT PANEL-MASTER
           PERFORM UNTIL AT-END = "Y"
               READ RECORDS-IN
                   AT END MOVE "Y" TO AT-END
                   NOT AT END WRITE PM-RECORD FROM IN-RECORD
               END-READ
           END-PERFORM
           CLOSE RECORDS-IN PANEL-MASTER
           STOP RUN.
