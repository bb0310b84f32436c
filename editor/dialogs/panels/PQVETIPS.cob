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
      *:-            Panel Name: PQVETIPS    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1037           *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVETIPS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVETIPS-1-HEADER.
             10  PQVETIPS-CURRENT-PANELSET.
               15  PQVETIPS-PANEL-NAME        PIC X(8) VALUE 'PQVETIPS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVETIPS-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVETIPS-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVETIPS-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVETIPS-EVENT-INACTIVATED            VALUE 8901.
               88  PQVETIPS-EVENT-ACTIVATED              VALUE 8900.
               88  PQVETIPS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVETIPS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVETIPS-OK                           VALUE 2.
               88  PQVETIPS-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVETIPS-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVETIPS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVETIPS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVETIPS-DO-CLOSE                     VALUE 2.
               88  PQVETIPS-DO-MINIMIZE                  VALUE 3.
               88  PQVETIPS-DO-MAXIMIZE                  VALUE 4.
               88  PQVETIPS-DO-RESTORE                   VALUE 5.
               88  PQVETIPS-DO-ACTIVATE                  VALUE 6.
               88  PQVETIPS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVETIPS-ACTIVATED-PANELSET.
               15  PQVETIPS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVETIPS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVETIPS-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVETIPS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVETIPS-ACTIVE-FIELD-DATA.
               15  PQVETIPS-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVETIPS-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVETIPS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVETIPS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVETIPS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVETIPS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVETIPS-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVETIPS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVETIPS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVETIPS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVETIPS-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVETIPS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVETIPS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVETIPS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVETIPS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVETIPS-SIZE-POSITION.
      *                         : In Pixels
               15  PQVETIPS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVETIPS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVETIPS-WIDTH            PIC S9(9) COMP-5 VALUE 304.
               15  PQVETIPS-HEIGHT           PIC S9(9) COMP-5 VALUE 78.

           05  PQVETIPS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVETIPS-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVETIPS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVETIPS-ATTRIBUTE-TABLE.
               15  TIPS-TEXT-A.
                 20  TIPS-TEXT-P                      PIC X.
                 20  TIPS-TEXT-C                      PIC S9(4) COMP-5.
                 20  TIPS-TEXT-O                      PIC X.
                 20  TIPS-TEXT-M                      PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVETIPS-ATTRIBUTE-TABLE.
               15  PQVETIPS-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVETIPS-IDX.
                 20  PQVETIPS-FIELD-PAINT             PIC X.
                 20  PQVETIPS-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVETIPS-FIELD-OPTION            PIC X.
                 20  PQVETIPS-FIELD-MISC              PIC X.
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
             10  PQVETIPS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(12) VALUE
              'ToolTip Help'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(203) VALUE
              'Enter the context help for this field.  This text is u' &
              'sed for Tooltips, which appear when the mouse pointer ' &
              'hovers over the control - this is not the place to wri' &
              'te the manual.  Tooltips should be brief!'.
               15  C--CTL-0003                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
               15  T--OK                             PIC X(34) VALUE
              'Save your text and exit this panel'.
               15  T--CANCEL                         PIC X(41) VALUE
              'Abandon your changes and close the panel.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVETIPS-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVETIPS-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVETIPS-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVETIPS-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVETIPS-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVETIPS-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVETIPS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF6C020000220100000200EB01000001000000FF00000085E501' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'5C0100006201000062010000620100006E0100006E0100006A02'.
           05  FILLER                                PIC X(80) VALUE
            X'00006A020000420200006A0200006A0200006A0200006A022E8101' &
            X'0381CB038101038304000103810207810A03810A088808C8003001' &
            X'00004E1781022F810103830C000D038302000F03830600150381'.
           05  FILLER                                PIC X(80) VALUE
            X'CB0781E003830200E20381060781E8038922000A01000029000711' &
            X'810803810A03851801000018058201500F81010781010383FF0001' &
            X'0381080381240385200100000C0384800081500D834100080F83'.
           05  FILLER                                PIC X(50) VALUE
            X'01000803813803813C03810E0384010001500F81080F8302004A03' &
            X'813803813C03810E058201500F83383102118338310113'.

      *                          : Unused but still required in call.  *
       01  PQVETIPS-3.
           05  FILLER                         PIC X.


       01  PQVETIPS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  TIPS-TEXT                      PIC X(255) VALUE SPACE.
      *
