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
      *:-            Panel Name: QVSMPOP     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 655            *
      *:-            RuntimeRev: 9           Fields...: 3              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVSMPOP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVSMPOP-1-HEADER.
             10  QVSMPOP-CURRENT-PANELSET.
               15  QVSMPOP-PANEL-NAME        PIC X(8) VALUE 'QVSMPOP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVSMPOP-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVSMPOP-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QVSMPOP-EVENT-AUTO-RETURN            VALUE 0.
               88  QVSMPOP-EVENT-INACTIVATED            VALUE 8901.
               88  QVSMPOP-EVENT-ACTIVATED              VALUE 8900.
               88  QVSMPOP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVSMPOP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVSMPOP-MESSAGE-OK                   VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVSMPOP-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVSMPOP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVSMPOP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVSMPOP-DO-CLOSE                     VALUE 2.
               88  QVSMPOP-DO-MINIMIZE                  VALUE 3.
               88  QVSMPOP-DO-MAXIMIZE                  VALUE 4.
               88  QVSMPOP-DO-RESTORE                   VALUE 5.
               88  QVSMPOP-DO-ACTIVATE                  VALUE 6.
               88  QVSMPOP-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVSMPOP-ACTIVATED-PANELSET.
               15  QVSMPOP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVSMPOP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVSMPOP-HWND                PIC X(4) VALUE LOW-VALUES.
             10  QVSMPOP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 3.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVSMPOP-ACTIVE-FIELD-DATA.
               15  QVSMPOP-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  QVSMPOP-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVSMPOP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVSMPOP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVSMPOP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVSMPOP-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVSMPOP-MESSAGE-BEEP-RED             VALUE 41.
               88  QVSMPOP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVSMPOP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVSMPOP-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVSMPOP-MESSAGE-SILENT-RED           VALUE 51.
               88  QVSMPOP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVSMPOP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVSMPOP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVSMPOP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVSMPOP-SIZE-POSITION.
      *                         : In Pixels
               15  QVSMPOP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVSMPOP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVSMPOP-WIDTH            PIC S9(9) COMP-5 VALUE 268.
               15  QVSMPOP-HEIGHT           PIC S9(9) COMP-5 VALUE 82.

           05  QVSMPOP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVSMPOP-ATTRIBUTE-TABLE PIC X(15) VALUE LOW-VALUES.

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
      *                         :      QVSMPOP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVSMPOP-ATTRIBUTE-TABLE.
               15  MESSAGE-LINE-1-A.
                 20  MESSAGE-LINE-1-P                 PIC X.
                 20  MESSAGE-LINE-1-C                 PIC S9(4) COMP-5.
                 20  MESSAGE-LINE-1-O                 PIC X.
                 20  MESSAGE-LINE-1-M                 PIC X.
               15  MESSAGE-LINE-2-A.
                 20  MESSAGE-LINE-2-P                 PIC X.
                 20  MESSAGE-LINE-2-C                 PIC S9(4) COMP-5.
                 20  MESSAGE-LINE-2-O                 PIC X.
                 20  MESSAGE-LINE-2-M                 PIC X.
               15  MESSAGE-REASON-A.
                 20  MESSAGE-REASON-P                 PIC X.
                 20  MESSAGE-REASON-C                 PIC S9(4) COMP-5.
                 20  MESSAGE-REASON-O                 PIC X.
                 20  MESSAGE-REASON-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVSMPOP-ATTRIBUTE-TABLE.
               15  QVSMPOP-ATTRIBUTE-BLOCK
                                       OCCURS 3 INDEXED QVSMPOP-IDX.
                 20  QVSMPOP-FIELD-PAINT              PIC X.
                 20  QVSMPOP-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  QVSMPOP-FIELD-OPTION             PIC X.
                 20  QVSMPOP-FIELD-MISC               PIC X.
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
             10  QVSMPOP-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Application Not Started'.
               15  M--MESSAGE-OK                     PIC X(2) VALUE
              'OK'.
               15  C--CTL-0003                       PIC X(7) VALUE
              'Reason:'.
               15  C--CTL-0005                       PIC X(2) VALUE
              'OK'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVSMPOP-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVSMPOP-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVSMPOP-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QVSMPOP-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVSMPOP-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVSMPOP-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVSMPOP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF930200002F0100000200E5000000010000007A00000081DF03' &
            X'81BD0381AE0381AE27C23201000032010000380100003E0100005C' &
            X'0100006E0100006E0100006E0100007401000074010000910200'.
           05  FILLER                                PIC X(80) VALUE
            X'00910200007D02000091020000910200009102000091022E810103' &
            X'8117038101038305000303810107810B03810B088808C8000C0100' &
            X'00521781012F810103831700180381020D811A03810707812103'.
           05  FILLER                                PIC X(80) VALUE
            X'810219810107810103833C000103810A03810A0381F803810C0384' &
            X'800880500D8341000107813D03833C000203810A0381180381F803' &
            X'810C0384800880500D8341000711810A03812803811C03810805'.
           05  FILLER                                PIC X(63) VALUE
            X'8201500F8101078179038302000303812C03812603811003810C03' &
            X'84800880500D834100080F8301000A03813A03813403810E038401' &
            X'0001500F8338310113'.

      *                          : Unused but still required in call.  *
       01  QVSMPOP-3.
           05  FILLER                         PIC X.


       01  QVSMPOP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  MESSAGE-LINE-1                 PIC X(60) VALUE SPACE.
           05  MESSAGE-LINE-2                 PIC X(60) VALUE SPACE.
           05  MESSAGE-REASON                 PIC X(2) VALUE SPACE.
      *
