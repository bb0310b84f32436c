       IDENTIFICATION DIVISION.
       PROGRAM-ID. QVSTART.
      * The start of a converted application. The runtime shows a
      * main window first, and a converted program's first panel is
      * none: this program shows one (ORDMAIN, the order-entry
      * sample's main panel of samples/cobol/panels, or a main panel
      * of your own made in QVEDIT), calls the application's first
      * program (put its name in place of CUSTMNT), and closes the
      * main window, with the program's panels in it, at the end.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY ORDMAIN.
       PROCEDURE DIVISION.
           SET ORDMAIN-DO-DISPLAY-AND-RETURN TO TRUE
           CALL "QV" USING ORDMAIN-1 ORDMAIN-2 ORDMAIN-3 ORDMAIN-4
           CALL "CUSTMNT"
           SET ORDMAIN-DO-CLOSE TO TRUE
           CALL "QV" USING ORDMAIN-1 ORDMAIN-2 ORDMAIN-3 ORDMAIN-4
           MOVE 0 TO RETURN-CODE
           STOP RUN.
