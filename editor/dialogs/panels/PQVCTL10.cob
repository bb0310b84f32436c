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
      *:-            Panel Name: PQVCTL10    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 630            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL10-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL10-1-HEADER.
             10  PQVCTL10-CURRENT-PANELSET.
               15  PQVCTL10-PANEL-NAME        PIC X(8) VALUE 'PQVCTL10'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL10-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL10-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL10-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL10-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL10-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL10-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL10-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL10-OK                           VALUE 1.
               88  PQVCTL10-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL10-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL10-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL10-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL10-DO-CLOSE                     VALUE 2.
               88  PQVCTL10-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL10-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL10-DO-RESTORE                   VALUE 5.
               88  PQVCTL10-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL10-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL10-ACTIVATED-PANELSET.
               15  PQVCTL10-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL10-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL10-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL10-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL10-ACTIVE-FIELD-DATA.
               15  PQVCTL10-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL10-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL10-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL10-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL10-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL10-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL10-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL10-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL10-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL10-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL10-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL10-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL10-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL10-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL10-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL10-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL10-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL10-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL10-WIDTH            PIC S9(9) COMP-5 VALUE 257.
               15  PQVCTL10-HEIGHT           PIC S9(9) COMP-5 VALUE 68.

           05  PQVCTL10-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL10-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVCTL10-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL10-ATTRIBUTE-TABLE.
               15  CTL10-LABEL-A.
                 20  CTL10-LABEL-P                    PIC X.
                 20  CTL10-LABEL-C                    PIC S9(4) COMP-5.
                 20  CTL10-LABEL-O                    PIC X.
                 20  CTL10-LABEL-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL10-ATTRIBUTE-TABLE.
               15  PQVCTL10-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVCTL10-IDX.
                 20  PQVCTL10-FIELD-PAINT             PIC X.
                 20  PQVCTL10-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTL10-FIELD-OPTION            PIC X.
                 20  PQVCTL10-FIELD-MISC              PIC X.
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
             10  PQVCTL10-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Groupbox Properties'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(14) VALUE
              'Groupbox Label'.
               15  C--CTL-0003                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0004                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Attention:'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTL10-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL10-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL10-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL10-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL10-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL10-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL10-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF720200001D0100000200F4000000010000006400000081EE03' &
            X'81B30381AE0381AE27C2320100003201000038010000440100005C' &
            X'0100006201000062010000680100007401000074010000700200'.
           05  FILLER                                PIC X(80) VALUE
            X'00700200004802000070020000700200007002000070022E810103' &
            X'8113038101038304000103810203810103810B03810B088808C800' &
            X'01010000441781022F810103831300140383020016038306001C'.
           05  FILLER                                PIC X(80) VALUE
            X'03810E07812A038302002C03810607813203810A0D810711810803' &
            X'8106038164038108058201500F8101078101038364000103810803' &
            X'81100381F103810C0384800081500D834100080F830100860381'.
           05  FILLER                                PIC X(45) VALUE
            X'2C03813603810E0384010001500F81080F830200C303812C038136' &
            X'03810E058201500F83383101118338310213'.

      *                          : Unused but still required in call.  *
       01  PQVCTL10-3.
           05  FILLER                         PIC X.


       01  PQVCTL10-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CTL10-LABEL                    PIC X(100) VALUE SPACE.
      *
