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
      *:-            Panel Name: PGBARS      Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1630           *
      *:-            RuntimeRev: 9           Fields...: 7              *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PGBARS-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PGBARS-1-HEADER.
             10  PGBARS-CURRENT-PANELSET.
               15  PGBARS-PANEL-NAME        PIC X(8) VALUE 'PGBARS'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PGBARS-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PGBARS-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  PGBARS-EVENT-AUTO-RETURN            VALUE 0.
               88  PGBARS-EVENT-INACTIVATED            VALUE 8901.
               88  PGBARS-EVENT-ACTIVATED              VALUE 8900.
               88  PGBARS-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PGBARS-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PGBARS-EVENT-MB-ABORT               VALUE 8050.
               88  PGBARS-EVENT-MB-CANCEL              VALUE 8051.
               88  PGBARS-EVENT-MB-CONTINUE            VALUE 8052.
               88  PGBARS-EVENT-MB-IGNORE              VALUE 8053.
               88  PGBARS-EVENT-MB-NO                  VALUE 8054.
               88  PGBARS-EVENT-MB-OK                  VALUE 8055.
               88  PGBARS-EVENT-MB-RETRY               VALUE 8056.
               88  PGBARS-EVENT-MB-TRYAGAIN            VALUE 8057.
               88  PGBARS-EVENT-MB-YES                 VALUE 8058.
               88  PGBARS-PANEL-REFRESH                VALUE 7003.
               88  PGBARS-OK                           VALUE 1.
               88  PGBARS-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PGBARS-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PGBARS-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PGBARS-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PGBARS-DO-CLOSE                     VALUE 2.
               88  PGBARS-DO-MINIMIZE                  VALUE 3.
               88  PGBARS-DO-MAXIMIZE                  VALUE 4.
               88  PGBARS-DO-RESTORE                   VALUE 5.
               88  PGBARS-DO-ACTIVATE                  VALUE 6.
               88  PGBARS-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PGBARS-ACTIVATED-PANELSET.
               15  PGBARS-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PGBARS-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PGBARS-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  PGBARS-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 7.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PGBARS-ACTIVE-FIELD-DATA.
               15  PGBARS-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  PGBARS-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PGBARS-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PGBARS-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PGBARS-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PGBARS-MESSAGE-BAR-BEEP             VALUE 1.
               88  PGBARS-MESSAGE-BEEP-RED             VALUE 41.
               88  PGBARS-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PGBARS-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PGBARS-MESSAGE-BAR-SILENT           VALUE 2.
               88  PGBARS-MESSAGE-SILENT-RED           VALUE 51.
               88  PGBARS-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PGBARS-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PGBARS-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PGBARS-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : If using a custom message box,
      *                         : Select icon and buttons to use.
             10  FILLER REDEFINES  PGBARS-MESSAGE-DESTINATION.
               15  PGBARS-MSGBOX-ICON      PIC 9.
                 88  PGBARS-MB-INFO-ICON               VALUE 0.
                 88  PGBARS-MB-EXCLAIM-ICON            VALUE 1.
                 88  PGBARS-MB-QUESTION-ICON           VALUE 2.
                 88  PGBARS-MB-STOP-ICON               VALUE 3.
               15  PGBARS-MSGBOX-BUTTONS   PIC 9.
                 88  PGBARS-MB-BTN-OK                  VALUE 0.
                 88  PGBARS-MB-BTN-OKCANCEL            VALUE 2.
                 88  PGBARS-MB-BTN-RETRYCANCEL         VALUE 3.
                 88  PGBARS-MB-BTN-YESNO               VALUE 4.
                 88  PGBARS-MB-BTN-YESNOCANCEL         VALUE 5.
                 88  PGBARS-MB-BTN-ABRTRETRYIGN        VALUE 6.
      *                         : Win2k only....
                 88  PGBARS-MB-BTN-CANCELTRYCON        VALUE 7.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PGBARS-SIZE-POSITION.
      *                         : In Pixels
               15  PGBARS-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PGBARS-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PGBARS-WIDTH            PIC S9(9) COMP-5 VALUE 182.
               15  PGBARS-HEIGHT           PIC S9(9) COMP-5 VALUE 124.

           05  PGBARS-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PGBARS-ATTRIBUTE-TABLE PIC X(35) VALUE LOW-VALUES.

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
      *                         :      PGBARS-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PGBARS-ATTRIBUTE-TABLE.
               15  WARNING-TEXT-A.
                 20  WARNING-TEXT-P                   PIC X.
                 20  WARNING-TEXT-C                   PIC XX.
                 20  WARNING-TEXT-O                   PIC X.
                 20  WARNING-TEXT-M                   PIC X.
               15  ORDER-LINE-ATS.
                 20  ORDER-LINE-ROW-A OCCURS 3
                                   INDEXED BY ORDER-LINE-ROWAX.
                   30  ORDER-ITEM-A.
                     35  ORDER-ITEM-P                 PIC X.
                     35  ORDER-ITEM-C                 PIC XX.
                     35  ORDER-ITEM-O                 PIC X.
                     35  ORDER-ITEM-M                 PIC X.
                   30  ORDER-QTY-A.
                     35  ORDER-QTY-P                  PIC X.
                     35  ORDER-QTY-C                  PIC XX.
                     35  ORDER-QTY-O                  PIC X.
                     35  ORDER-QTY-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PGBARS-ATTRIBUTE-TABLE.
               15  PGBARS-ATTRIBUTE-BLOCK
                                       OCCURS 7 INDEXED PGBARS-IDX.
                 20  PGBARS-FIELD-PAINT               PIC X.
                 20  PGBARS-FIELD-COLOR               PIC XX.
                 20  PGBARS-FIELD-OPTION              PIC X.
                 20  PGBARS-FIELD-MISC                PIC X.
      *
      *                         :---------------------------------------
      *                         : Named Colors: (Do NOT change these).
      *                         :  These serve as sources for MOVE
      *                         :  statements. You define these color
      *                         :  combinations in the panel editor
      *                         :  and use them at runtime to change
      *                         :  the colors of controls. EXAMPLE:
      *                         :  MOVE panel-CREDIT-COLOR TO
      *                                  CUSTOMER-BALANCE-C.
      *                         :---------------------------------------
             10  PGBARS-NAMED-COLORS.
               15  PGBARS-RESTORE-DEFAULT-COLOR   PIC XX VALUE X'0000'.
               15  PGBARS-WARNING                 PIC XX VALUE X'0102'.
      *
      *                         :---------------------------------------
      *                         : Status-bar Cells:
      *                         :  Move data to these fields to load
      *                         :  the corresponding user-managed
      *                         :  status-bar cell.
      *                         :---------------------------------------
             10  PGBARS-SB-CELLS      VALUE SPACE.
               15  PGBARS-SB-CELL-02                  PIC X(16).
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
             10  PGBARS-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(25) VALUE
              'Gallery: bars and colours'.
               15  M--PANEL-REFRESH                  PIC X(8) VALUE
              '&Refresh'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(12) VALUE
              'Warning text'.
               15  C--CTL-0003                       PIC X(4) VALUE
              'Item'.
               15  C--CTL-0004                       PIC X(3) VALUE
              'Qty'.
               15  C--CTL-0011                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0012                       PIC X(6) VALUE
              'Cancel'.
               15  E--EXTRA-STRING-001               PIC X(15) VALUE
              'Gallery message'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PGBARS-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PGBARS-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PGBARS-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  PGBARS-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PGBARS-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PGBARS-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PGBARS-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFBF0400000000000002003E0100000100000060000000380100' &
            X'00E5000000AE000000AE0000000000000000000000D5000000D100' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'32010000380100004A01000092010000BC010000BC010000C20100' &
            X'00D4010000D40100008C0400008C040000500400008C0400008C04' &
            X'0000A4040000A4040000AF040000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000100000419000000010000000C00070000000300000001000000' &
            X'1B0000001B000000000000000008C800B60000007C0000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000100000000000000000000000000000000030004000000020000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000100000019001A00000008002200'.
           05  FILLER                                PIC X(80) VALUE
            X'000002002400000006002A0000000C000000000000003600000004' &
            X'003A00000003000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000003D00000002003F000000'.
           05  FILLER                                PIC X(80) VALUE
            X'060000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000450000000F0000000000' &
            X'0000000000000000000000000000070000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000080000000A00000038000000080000000000015000' &
            X'000000000000000000000000000001000000000000000100000018' &
            X'00010000004600000008000000680000000C0000008000815000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000201000000410007000000000000000000000000' &
            X'0000000000080000001E0000005800000008000000000001500000' &
            X'0000000000000000000000000007000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000660000001E0000001800000008000000000001500000' &
            X'000000000000000000000000000100000000000000190000001400' &
            X'020000000800000028000000580000000C000000800081500000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000410001000000000000410001000000000000002D0000000400' &
            X'030000006600000028000000180000000C00000080008150000000' &
            X'0041000100000000000041000100000000000000310000001400'.
           05  FILLER                                PIC X(80) VALUE
            X'040000000800000036000000580000000C00000080008150000000' &
            X'005200010000000000004100010000000000000045000000040005' &
            X'0000006600000036000000180000000C00000080008150000000'.
           05  FILLER                                PIC X(80) VALUE
            X'005200010000000000004100010000000000000049000000140006' &
            X'0000000800000044000000580000000C0000008000815000000000' &
            X'520001000000000000410001000000000000005D000000040007'.
           05  FILLER                                PIC X(80) VALUE
            X'0000006600000044000000180000000C0000008000815000000000' &
            X'520001000000000000410008000000000000000000000000000000' &
            X'0200080000005A000000340000000E0000000100015000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000008000000000000000000000000000000' &
            X'0300420000005A000000340000000E000000000001500000000000' &
            X'0000000000000000000031315B1B000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003831010000000000000000000000000000000000383102' &
            X'00000000000000000000000000000000001E000000070010000000' &
            X'0F00080000000D000A0000000E00010000010003000200000000'.
           05  FILLER                                PIC X(15) VALUE
            X'00C00000FFFACD0000000000000000'.

      *                          : Unused but still required in call.  *
       01  PGBARS-3.
           05  FILLER                         PIC X.


       01  PGBARS-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  WARNING-TEXT                   PIC X(24) VALUE
                                              'Stock is low'.
           05  ORDER-LINE.
             10  ORDER-LINE-ROW OCCURS 3
                           INDEXED BY ORDER-LINE-ROWFX.
                 20  ORDER-ITEM                     PIC X(20).
                 20  ORDER-QTY                      PIC X(4).
      *
