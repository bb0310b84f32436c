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
      *:-            Panel Name: GSHEET      Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 460            *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  GSHEET-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  GSHEET-1-HEADER.
             10  GSHEET-CURRENT-PANELSET.
               15  GSHEET-PANEL-NAME        PIC X(8) VALUE 'GSHEET'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  GSHEET-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  GSHEET-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  GSHEET-EVENT-AUTO-RETURN            VALUE 0.
               88  GSHEET-EVENT-INACTIVATED            VALUE 8901.
               88  GSHEET-EVENT-ACTIVATED              VALUE 8900.
               88  GSHEET-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  GSHEET-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  GSHEET-EVENT-PSHEET-OK              VALUE 8020.
               88  GSHEET-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  GSHEET-EVENT-PSHEET-APPLY           VALUE 8022.
               88  GSHEET-EVENT-PSHEET-HELP            VALUE 8023.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  GSHEET-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  GSHEET-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  GSHEET-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  GSHEET-DO-CLOSE                     VALUE 2.
               88  GSHEET-DO-MINIMIZE                  VALUE 3.
               88  GSHEET-DO-MAXIMIZE                  VALUE 4.
               88  GSHEET-DO-RESTORE                   VALUE 5.
               88  GSHEET-DO-ACTIVATE                  VALUE 6.
               88  GSHEET-DO-UPDATE-MENU-ITEMS         VALUE 8.
               88  GSHEET-DO-SET-PROPSHEET-MODE        VALUE 20.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  GSHEET-ACTIVATED-PANELSET.
               15  GSHEET-ACTIVATED-PANEL-NAME   PIC X(8).
               15  GSHEET-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  GSHEET-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  GSHEET-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  GSHEET-ACTIVE-FIELD-DATA.
               15  GSHEET-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  GSHEET-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  GSHEET-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  GSHEET-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  GSHEET-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  GSHEET-MESSAGE-BAR-BEEP             VALUE 1.
               88  GSHEET-MESSAGE-BEEP-RED             VALUE 41.
               88  GSHEET-MESSAGE-BEEP-GREEN           VALUE 42.
               88  GSHEET-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  GSHEET-MESSAGE-BAR-SILENT           VALUE 2.
               88  GSHEET-MESSAGE-SILENT-RED           VALUE 51.
               88  GSHEET-MESSAGE-SILENT-GREEN         VALUE 52.
               88  GSHEET-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  GSHEET-MESSAGE-BAR-PERSIST          VALUE 3.
               88  GSHEET-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  GSHEET-SIZE-POSITION.
      *                         : In Pixels
               15  GSHEET-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  GSHEET-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  GSHEET-WIDTH            PIC S9(9) COMP-5 VALUE 220.
               15  GSHEET-HEIGHT           PIC S9(9) COMP-5 VALUE 140.

           05  GSHEET-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  GSHEET-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 2.
             10  GSHEET-PAGE-FLAGS PIC X(2) VALUE LOW-VALUES.
             10  FILLER REDEFINES GSHEET-PAGE-FLAGS.
               15  GSHEET-PAGE-FLAG OCCURS 2 INDEXED GSHEET-PF PIC X.
                 88  GSHEET-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  GSHEET-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  GSHEET-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  GSHEET-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      GSHEET-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES GSHEET-ATTRIBUTE-TABLE.
               15  SHEET-FIELD-1-A.
                 20  SHEET-FIELD-1-P                  PIC X.
                 20  SHEET-FIELD-1-C                  PIC S9(4) COMP-5.
                 20  SHEET-FIELD-1-O                  PIC X.
                 20  SHEET-FIELD-1-M                  PIC X.
               15  SHEET-FIELD-2-A.
                 20  SHEET-FIELD-2-P                  PIC X.
                 20  SHEET-FIELD-2-C                  PIC S9(4) COMP-5.
                 20  SHEET-FIELD-2-O                  PIC X.
                 20  SHEET-FIELD-2-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES GSHEET-ATTRIBUTE-TABLE.
               15  GSHEET-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED GSHEET-IDX.
                 20  GSHEET-FIELD-PAINT               PIC X.
                 20  GSHEET-FIELD-COLOR               PIC S9(4) COMP-5.
                 20  GSHEET-FIELD-OPTION              PIC X.
                 20  GSHEET-FIELD-MISC                PIC X.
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
             10  GSHEET-STRINGS-ENGLISH.
                 20  FILLER-STRING                   PIC X(28) VALUE
              'Customer sheetGeneralAddress'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  GSHEET-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  GSHEET-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  GSHEET-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  GSHEET-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  GSHEET-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  GSHEET-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  GSHEET-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFD0010000D90000000500DE000000010000001400000081D803' &
            X'81BC0381AE0381B227C23201000032010000380100003801000044' &
            X'010000500100005C0100005C0100005C0100005C010000C60100'.
           05  FILLER                                PIC X(80) VALUE
            X'00CE010000C6010000CE010000CE010000CE010000CE012E810103' &
            X'810E0387010002000200020B81070381070781200381DC03818C47' &
            X'810103810E19810F03830700160385070001000105810103830A'.
           05  FILLER                                PIC X(57) VALUE
            X'000103810A03811E03816403810C0384800081500D854100010002' &
            X'05810B03830A000203810A03813203816403810C0384800081500D' &
            X'81410B'.

      *                          : Unused but still required in call.  *
       01  GSHEET-3.
           05  FILLER                         PIC X.


       01  GSHEET-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SHEET-FIELD-1                  PIC X(10) VALUE SPACE.
           05  SHEET-FIELD-2                  PIC X(10) VALUE SPACE.
      *
