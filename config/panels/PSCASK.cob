      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: PSCASK      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1578           *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSCASK-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSCASK-1-HEADER.
             10  PSCASK-CURRENT-PANELSET.
               15  PSCASK-PANEL-NAME        PIC X(8) VALUE 'PSCASK'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSCASK-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSCASK-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  PSCASK-EVENT-AUTO-RETURN            VALUE 0.
               88  PSCASK-EVENT-INACTIVATED            VALUE 8901.
               88  PSCASK-EVENT-ACTIVATED              VALUE 8900.
               88  PSCASK-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSCASK-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSCASK-SELECT-DIRECTORY             VALUE 3.
               88  PSCASK-CREATE-FILES                 VALUE 2.
               88  PSCASK-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSCASK-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSCASK-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSCASK-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSCASK-DO-CLOSE                     VALUE 2.
               88  PSCASK-DO-MINIMIZE                  VALUE 3.
               88  PSCASK-DO-MAXIMIZE                  VALUE 4.
               88  PSCASK-DO-RESTORE                   VALUE 5.
               88  PSCASK-DO-ACTIVATE                  VALUE 6.
               88  PSCASK-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSCASK-ACTIVATED-PANELSET.
               15  PSCASK-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSCASK-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSCASK-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  PSCASK-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSCASK-ACTIVE-FIELD-DATA.
               15  PSCASK-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  PSCASK-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSCASK-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSCASK-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSCASK-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSCASK-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSCASK-MESSAGE-BEEP-RED             VALUE 41.
               88  PSCASK-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSCASK-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSCASK-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSCASK-MESSAGE-SILENT-RED           VALUE 51.
               88  PSCASK-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSCASK-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSCASK-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSCASK-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSCASK-SIZE-POSITION.
      *                         : In Pixels
               15  PSCASK-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSCASK-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSCASK-WIDTH            PIC S9(9) COMP-5 VALUE 304.
               15  PSCASK-HEIGHT           PIC S9(9) COMP-5 VALUE 172.

           05  PSCASK-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSCASK-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      PSCASK-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSCASK-ATTRIBUTE-TABLE.
               15  ASK-EXPLANATION-A.
                 20  ASK-EXPLANATION-P                PIC X.
                 20  ASK-EXPLANATION-C                PIC S9(4) COMP-5.
                 20  ASK-EXPLANATION-O                PIC X.
                 20  ASK-EXPLANATION-M                PIC X.
               15  ASK-DIRECTORY-A.
                 20  ASK-DIRECTORY-P                  PIC X.
                 20  ASK-DIRECTORY-C                  PIC S9(4) COMP-5.
                 20  ASK-DIRECTORY-O                  PIC X.
                 20  ASK-DIRECTORY-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSCASK-ATTRIBUTE-TABLE.
               15  PSCASK-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PSCASK-IDX.
                 20  PSCASK-FIELD-PAINT               PIC X.
                 20  PSCASK-FIELD-COLOR               PIC S9(4) COMP-5.
                 20  PSCASK-FIELD-OPTION              PIC X.
                 20  PSCASK-FIELD-MISC                PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  PSCASK-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(34) VALUE
              'Server Configuration File Creation'.
               15  M--SELECT-DIRECTORY               PIC X(26) VALUE
              'Select different directory'.
               15  M--CREATE-FILES                   PIC X(38) VALUE
              'Create new files in the above location'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(52) VALUE
              'Configuration files for the Server were not found...'.
               15  C--CTL-0004                       PIC X(26) VALUE
              'Select different directory'.
               15  C--CTL-0005                       PIC X(38) VALUE
              'Create new files in the above location'.
               15  C--CTL-0006                       PIC X(6) VALUE
              'Cancel'.
               15  T--SELECT-DIRECTORY               PIC X(73) VALUE
              'You will be able to select a different directory for c' &
              'onfiguration files.'.
               15  T--CREATE-FILES                   PIC X(65) VALUE
              'New files will be created, you may be asked to confirm' &
              ' each file.'.
               15  T--CANCEL                         PIC X(37) VALUE
              'Exit and I will locate files manually'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSCASK-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSCASK-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSCASK-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  PSCASK-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSCASK-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSCASK-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSCASK-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF080300006E01000002004F020000010000006C020000854902' &
            X'0000B80381AE0381AE27C23201000032010000380100004A010000' &
            X'6E0100007A0100007A0100007A0100008C0100008C0100000603'.
           05  FILLER                                PIC X(80) VALUE
            X'000006030000CA02000006030000060300000603000006032E8101' &
            X'038149038101038306000203810307810F03810F088808C8003001' &
            X'0000AC1781032F8101038322002303831A003D03832600630383'.
           05  FILLER                                PIC X(80) VALUE
            X'0600690381340D819D03831A00B703832600DD0381060D81E3038F' &
            X'49002C01000041006D01000025000711810803810A0381F0038108' &
            X'058201500F81030781010383F401010381080381140385200100'.
           05  FILLER                                PIC X(80) VALUE
            X'006003844418A1500D834100010787F50100007800020381080381' &
            X'7A0385200100000C0384800881500D834100080F8301000803818E' &
            X'03815C03811604832001500F81080F8302006A03818E03815C03'.
           05  FILLER                                PIC X(46) VALUE
            X'81160384012001500F81080F830300CC03818E03815C0381160483' &
            X'2001500F833831031183383102118338310113'.

      *                          : Unused but still required in call.  *
       01  PSCASK-3.
           05  FILLER                         PIC X.


       01  PSCASK-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ASK-EXPLANATION                PIC X(500) VALUE SPACE.
           05  ASK-DIRECTORY                  PIC X(120) VALUE SPACE.
      *
