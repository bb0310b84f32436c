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
      *:-            Panel Name: PCLPASS     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 505            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PCLPASS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PCLPASS-1-HEADER.
             10  PCLPASS-CURRENT-PANELSET.
               15  PCLPASS-PANEL-NAME        PIC X(8) VALUE 'PCLPASS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PCLPASS-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PCLPASS-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PCLPASS-EVENT-AUTO-RETURN            VALUE 0.
               88  PCLPASS-EVENT-INACTIVATED            VALUE 8901.
               88  PCLPASS-EVENT-ACTIVATED              VALUE 8900.
               88  PCLPASS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PCLPASS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PCLPASS-PASS-OK                      VALUE 2.
               88  PCLPASS-PASS-CANCEL                  VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PCLPASS-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PCLPASS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PCLPASS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PCLPASS-DO-CLOSE                     VALUE 2.
               88  PCLPASS-DO-MINIMIZE                  VALUE 3.
               88  PCLPASS-DO-MAXIMIZE                  VALUE 4.
               88  PCLPASS-DO-RESTORE                   VALUE 5.
               88  PCLPASS-DO-ACTIVATE                  VALUE 6.
               88  PCLPASS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PCLPASS-ACTIVATED-PANELSET.
               15  PCLPASS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PCLPASS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PCLPASS-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PCLPASS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PCLPASS-ACTIVE-FIELD-DATA.
               15  PCLPASS-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PCLPASS-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PCLPASS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PCLPASS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PCLPASS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PCLPASS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PCLPASS-MESSAGE-BEEP-RED             VALUE 41.
               88  PCLPASS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PCLPASS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PCLPASS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PCLPASS-MESSAGE-SILENT-RED           VALUE 51.
               88  PCLPASS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PCLPASS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PCLPASS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PCLPASS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PCLPASS-SIZE-POSITION.
      *                         : In Pixels
               15  PCLPASS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PCLPASS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PCLPASS-WIDTH            PIC S9(9) COMP-5 VALUE 118.
               15  PCLPASS-HEIGHT           PIC S9(9) COMP-5 VALUE 50.

           05  PCLPASS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PCLPASS-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PCLPASS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PCLPASS-ATTRIBUTE-TABLE.
               15  PASS-PASSWORD-A.
                 20  PASS-PASSWORD-P                  PIC X.
                 20  PASS-PASSWORD-C                  PIC S9(4) COMP-5.
                 20  PASS-PASSWORD-O                  PIC X.
                 20  PASS-PASSWORD-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PCLPASS-ATTRIBUTE-TABLE.
               15  PCLPASS-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PCLPASS-IDX.
                 20  PCLPASS-FIELD-PAINT              PIC X.
                 20  PCLPASS-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PCLPASS-FIELD-OPTION             PIC X.
                 20  PCLPASS-FIELD-MISC               PIC X.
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
             10  PCLPASS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(9) VALUE
              'Password?'.
               15  M--PASS-OK                        PIC X(2) VALUE
              'OK'.
               15  M--PASS-CANCEL                    PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(9) VALUE
              'Password:'.
               15  C--CTL-0003                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PCLPASS-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PCLPASS-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PCLPASS-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PCLPASS-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PCLPASS-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PCLPASS-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PCLPASS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF6C020000130100000200DB000000010000000A00000081D503' &
            X'81B30381AE0381AE27C2320100003201000038010000440100005C' &
            X'0100006201000062010000620100006E0100006E0100006A0200'.
           05  FILLER                                PIC X(80) VALUE
            X'006A020000420200006A0200006A0200006A0200006A022E810103' &
            X'8109038101038304000103810207810A03810A088408C800760381' &
            X'321781022F8101038309000A038302000C038306001203810907'.
           05  FILLER                                PIC X(80) VALUE
            X'811B038302001D03810613810711810803810A0381280381080582' &
            X'01500F810107810103830A000103813603810803813803810C0384' &
            X'A00081500D834100080F8301000803811C03812C03810E038401'.
           05  FILLER                                PIC X(35) VALUE
            X'0001500F81080F8302003A03811C03812C03810E058201500F8338' &
            X'3102118338310113'.

      *                          : Unused but still required in call.  *
       01  PCLPASS-3.
           05  FILLER                         PIC X.


       01  PCLPASS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PASS-PASSWORD                  PIC X(10) VALUE SPACE.
      *
