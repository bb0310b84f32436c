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
      *:-            Panel Name: PQVCTL19    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 872            *
      *:-            RuntimeRev: 9           Fields...: 5              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL19-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL19-1-HEADER.
             10  PQVCTL19-CURRENT-PANELSET.
               15  PQVCTL19-PANEL-NAME        PIC X(8) VALUE 'PQVCTL19'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL19-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL19-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL19-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL19-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL19-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL19-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL19-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL19-OK                           VALUE 2.
               88  PQVCTL19-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL19-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL19-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL19-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL19-DO-CLOSE                     VALUE 2.
               88  PQVCTL19-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL19-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL19-DO-RESTORE                   VALUE 5.
               88  PQVCTL19-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL19-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL19-ACTIVATED-PANELSET.
               15  PQVCTL19-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL19-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL19-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL19-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 5.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL19-ACTIVE-FIELD-DATA.
               15  PQVCTL19-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL19-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL19-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL19-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL19-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL19-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL19-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL19-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL19-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL19-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL19-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL19-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL19-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL19-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL19-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL19-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL19-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL19-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL19-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVCTL19-HEIGHT           PIC S9(9) COMP-5 VALUE 99.

           05  PQVCTL19-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL19-ATTRIBUTE-TABLE PIC X(25) VALUE LOW-VALUES.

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
      *                         :      PQVCTL19-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL19-ATTRIBUTE-TABLE.
               15  CTL19-THICKNESS-A.
                 20  CTL19-THICKNESS-P                PIC X.
                 20  CTL19-THICKNESS-C                PIC S9(4) COMP-5.
                 20  CTL19-THICKNESS-O                PIC X.
                 20  CTL19-THICKNESS-M                PIC X.
               15  CTL19-FRAME-COLOR-A.
                 20  CTL19-FRAME-COLOR-P              PIC X.
                 20  CTL19-FRAME-COLOR-C              PIC S9(4) COMP-5.
                 20  CTL19-FRAME-COLOR-O              PIC X.
                 20  CTL19-FRAME-COLOR-M              PIC X.
               15  CTL19-NO-COLOR-A.
                 20  CTL19-NO-COLOR-P                 PIC X.
                 20  CTL19-NO-COLOR-C                 PIC S9(4) COMP-5.
                 20  CTL19-NO-COLOR-O                 PIC X.
                 20  CTL19-NO-COLOR-M                 PIC X.
               15  CTL19-SCREEN-COLOR-A.
                 20  CTL19-SCREEN-COLOR-P             PIC X.
                 20  CTL19-SCREEN-COLOR-C             PIC S9(4) COMP-5.
                 20  CTL19-SCREEN-COLOR-O             PIC X.
                 20  CTL19-SCREEN-COLOR-M             PIC X.
               15  CTL19-WINDOW-COLOR-A.
                 20  CTL19-WINDOW-COLOR-P             PIC X.
                 20  CTL19-WINDOW-COLOR-C             PIC S9(4) COMP-5.
                 20  CTL19-WINDOW-COLOR-O             PIC X.
                 20  CTL19-WINDOW-COLOR-M             PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL19-ATTRIBUTE-TABLE.
               15  PQVCTL19-ATTRIBUTE-BLOCK
                                       OCCURS 5 INDEXED PQVCTL19-IDX.
                 20  PQVCTL19-FIELD-PAINT             PIC X.
                 20  PQVCTL19-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTL19-FIELD-OPTION            PIC X.
                 20  PQVCTL19-FIELD-MISC              PIC X.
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
             10  PQVCTL19-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(24) VALUE
              'Vertical Line Properties'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL-0002                       PIC X(9) VALUE
              'Thickness'.
               15  C--CTL-0004                       PIC X(6) VALUE
              '(1-15)'.
               15  C--CTL-0005                       PIC X(46) VALUE
              'Fill color (Only for lines wider than 3 units)'.
               15  C--CTL19-NO-COLOR                 PIC X(8) VALUE
              'No color'.
               15  C--CTL19-FRAME-COLOR              PIC X(11) VALUE
              'Frame color'.
               15  C--CTL19-SCREEN-COLOR             PIC X(12) VALUE
              'Screen color'.
               15  C--CTL19-WINDOW-COLOR             PIC X(12) VALUE
              'Window color'.
               15  C--CTL-0010                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0011                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTL19-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL19-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL19-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL19-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL19-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL19-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL19-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF28040000FA0100000200670100000100000006000000856101' &
            X'0000C70381AE0381AE27C232010000380100003E0100004A010000' &
            X'8C010000AA010000AA010000AA010000B6010000B60100002504'.
           05  FILLER                                PIC X(80) VALUE
            X'000025040000FD03000025040000260400002604000026042E8101' &
            X'03812E03810103870B000500010002078115038115088408C800F3' &
            X'0381631781022F87260400000100010383180019038302001B03'.
           05  FILLER                                PIC X(80) VALUE
            X'8306002103830A002B038109078134038306003A03832E00680383' &
            X'08007003830B007B03830C008703830C009303830200950381062B' &
            X'810A1181060381040381E70381460384070001500F810711810C'.
           05  FILLER                                PIC X(80) VALUE
            X'038112038128038108058201500F81010781010383020001038136' &
            X'03811003811403810C0384820081500E82010711814E0381120381' &
            X'1E038108058201500F810A11810C0381220381DB038124038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F8104078104038301000303811203812C03816403810A03' &
            X'84090003500D83410004078103038301000203817C03812C038164' &
            X'03810A0384090001500D83410004078105038301000403811203'.
           05  FILLER                                PIC X(80) VALUE
            X'813803816403810A0384090001500D834100040781060383010005' &
            X'03817C03813803816403810A0384090001500D834100080F830100' &
            X'7A03815003813603810E0384010001500F81080F830200B70381'.
           05  FILLER                                PIC X(26) VALUE
            X'5003813603810E058201500F8338310211833831031183200000'.

      *                          : Unused but still required in call.  *
       01  PQVCTL19-3.
           05  FILLER                         PIC X.


       01  PQVCTL19-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CTL19-THICKNESS                PIC 9(2) VALUE ZERO.

           05  CTL19-FRAME-COLOR              PIC 9 VALUE 0.
               88 CTL19-FRAME-COLOR-ON  VALUE 1.
               88 CTL19-FRAME-COLOR-OFF VALUE 0.

           05  CTL19-NO-COLOR                 PIC 9 VALUE 0.
               88 CTL19-NO-COLOR-ON  VALUE 1.
               88 CTL19-NO-COLOR-OFF VALUE 0.

           05  CTL19-SCREEN-COLOR             PIC 9 VALUE 0.
               88 CTL19-SCREEN-COLOR-ON  VALUE 1.
               88 CTL19-SCREEN-COLOR-OFF VALUE 0.

           05  CTL19-WINDOW-COLOR             PIC 9 VALUE 0.
               88 CTL19-WINDOW-COLOR-ON  VALUE 1.
               88 CTL19-WINDOW-COLOR-OFF VALUE 0.
      *
