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
      *:-            Panel Name: PQVECTL3    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3497           *
      *:-            RuntimeRev: 9           Fields...: 34             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL3-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL3-1-HEADER.
             10  PQVECTL3-CURRENT-PANELSET.
               15  PQVECTL3-PANEL-NAME        PIC X(8) VALUE 'PQVECTL3'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL3-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL3-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL3-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL3-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL3-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL3-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL3-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL3-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVECTL3-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVECTL3-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVECTL3-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVECTL3-TIPS                         VALUE 49.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL3-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL3-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL3-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL3-DO-CLOSE                     VALUE 2.
               88  PQVECTL3-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL3-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL3-DO-RESTORE                   VALUE 5.
               88  PQVECTL3-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL3-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL3-ACTIVATED-PANELSET.
               15  PQVECTL3-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL3-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL3-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL3-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 34.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL3-ACTIVE-FIELD-DATA.
               15  PQVECTL3-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL3-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL3-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL3-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL3-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL3-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL3-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL3-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL3-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL3-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL3-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL3-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL3-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL3-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL3-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL3-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL3-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL3-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL3-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVECTL3-HEIGHT           PIC S9(9) COMP-5 VALUE 175.

           05  PQVECTL3-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVECTL3-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 2.
             10  PQVECTL3-PAGE-FLAGS PIC X(2) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVECTL3-PAGE-FLAGS.
               15  PQVECTL3-PAGE-FLAG OCCURS 2 INDEXED PQVECTL3-PF
                                              PIC X.
                 88  PQVECTL3-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVECTL3-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVECTL3-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL3-ATTRIBUTE-TABLE PIC X(170) VALUE LOW-VALUES.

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
      *                         :      PQVECTL3-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL3-ATTRIBUTE-TABLE.
               15  CTL3-VSCROLL-A.
                 20  CTL3-VSCROLL-P                   PIC X.
                 20  CTL3-VSCROLL-C                   PIC S9(4) COMP-5.
                 20  CTL3-VSCROLL-O                   PIC X.
                 20  CTL3-VSCROLL-M                   PIC X.
               15  CTL3-NAME-A.
                 20  CTL3-NAME-P                      PIC X.
                 20  CTL3-NAME-C                      PIC S9(4) COMP-5.
                 20  CTL3-NAME-O                      PIC X.
                 20  CTL3-NAME-M                      PIC X.
               15  CTL3-LEFT-A.
                 20  CTL3-LEFT-P                      PIC X.
                 20  CTL3-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL3-LEFT-O                      PIC X.
                 20  CTL3-LEFT-M                      PIC X.
               15  CTL3-CENTER-A.
                 20  CTL3-CENTER-P                    PIC X.
                 20  CTL3-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL3-CENTER-O                    PIC X.
                 20  CTL3-CENTER-M                    PIC X.
               15  CTL3-RIGHT-A.
                 20  CTL3-RIGHT-P                     PIC X.
                 20  CTL3-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL3-RIGHT-O                     PIC X.
                 20  CTL3-RIGHT-M                     PIC X.
               15  CTL3-SUNKEN-A.
                 20  CTL3-SUNKEN-P                    PIC X.
                 20  CTL3-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL3-SUNKEN-O                    PIC X.
                 20  CTL3-SUNKEN-M                    PIC X.
               15  CTL3-BORDER-A.
                 20  CTL3-BORDER-P                    PIC X.
                 20  CTL3-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL3-BORDER-O                    PIC X.
                 20  CTL3-BORDER-M                    PIC X.
               15  CTL3-STATIC-EDGE-A.
                 20  CTL3-STATIC-EDGE-P               PIC X.
                 20  CTL3-STATIC-EDGE-C               PIC S9(4) COMP-5.
                 20  CTL3-STATIC-EDGE-O               PIC X.
                 20  CTL3-STATIC-EDGE-M               PIC X.
               15  CTL3-NOHIDESEL-A.
                 20  CTL3-NOHIDESEL-P                 PIC X.
                 20  CTL3-NOHIDESEL-C                 PIC S9(4) COMP-5.
                 20  CTL3-NOHIDESEL-O                 PIC X.
                 20  CTL3-NOHIDESEL-M                 PIC X.
               15  CTL3-TOPMOST-A.
                 20  CTL3-TOPMOST-P                   PIC X.
                 20  CTL3-TOPMOST-C                   PIC S9(4) COMP-5.
                 20  CTL3-TOPMOST-O                   PIC X.
                 20  CTL3-TOPMOST-M                   PIC X.
               15  CTL3-AUTO-VSCROLL-A.
                 20  CTL3-AUTO-VSCROLL-P              PIC X.
                 20  CTL3-AUTO-VSCROLL-C              PIC S9(4) COMP-5.
                 20  CTL3-AUTO-VSCROLL-O              PIC X.
                 20  CTL3-AUTO-VSCROLL-M              PIC X.
               15  CTL3-LEAVING-A.
                 20  CTL3-LEAVING-P                   PIC X.
                 20  CTL3-LEAVING-C                   PIC S9(4) COMP-5.
                 20  CTL3-LEAVING-O                   PIC X.
                 20  CTL3-LEAVING-M                   PIC X.
               15  CTL3-LEAVING-MODIFIED-A.
                 20  CTL3-LEAVING-MODIFIED-P          PIC X.
                 20  CTL3-LEAVING-MODIFIED-C          PIC S9(4) COMP-5.
                 20  CTL3-LEAVING-MODIFIED-O          PIC X.
                 20  CTL3-LEAVING-MODIFIED-M          PIC X.
               15  CTL3-FULL-A.
                 20  CTL3-FULL-P                      PIC X.
                 20  CTL3-FULL-C                      PIC S9(4) COMP-5.
                 20  CTL3-FULL-O                      PIC X.
                 20  CTL3-FULL-M                      PIC X.
               15  CTL3-ENTERING-A.
                 20  CTL3-ENTERING-P                  PIC X.
                 20  CTL3-ENTERING-C                  PIC S9(4) COMP-5.
                 20  CTL3-ENTERING-O                  PIC X.
                 20  CTL3-ENTERING-M                  PIC X.
               15  CTL3-WANT-RETURN-A.
                 20  CTL3-WANT-RETURN-P               PIC X.
                 20  CTL3-WANT-RETURN-C               PIC S9(4) COMP-5.
                 20  CTL3-WANT-RETURN-O               PIC X.
                 20  CTL3-WANT-RETURN-M               PIC X.
               15  CTL3-OEMCONVERT-A.
                 20  CTL3-OEMCONVERT-P                PIC X.
                 20  CTL3-OEMCONVERT-C                PIC S9(4) COMP-5.
                 20  CTL3-OEMCONVERT-O                PIC X.
                 20  CTL3-OEMCONVERT-M                PIC X.
               15  CTL3-ANY-A.
                 20  CTL3-ANY-P                       PIC X.
                 20  CTL3-ANY-C                       PIC S9(4) COMP-5.
                 20  CTL3-ANY-O                       PIC X.
                 20  CTL3-ANY-M                       PIC X.
               15  CTL3-ALPHABETIC-A.
                 20  CTL3-ALPHABETIC-P                PIC X.
                 20  CTL3-ALPHABETIC-C                PIC S9(4) COMP-5.
                 20  CTL3-ALPHABETIC-O                PIC X.
                 20  CTL3-ALPHABETIC-M                PIC X.
               15  CTL3-ALPHANUMERIC-A.
                 20  CTL3-ALPHANUMERIC-P              PIC X.
                 20  CTL3-ALPHANUMERIC-C              PIC S9(4) COMP-5.
                 20  CTL3-ALPHANUMERIC-O              PIC X.
                 20  CTL3-ALPHANUMERIC-M              PIC X.
               15  CTL3-NUMERIC-A.
                 20  CTL3-NUMERIC-P                   PIC X.
                 20  CTL3-NUMERIC-C                   PIC S9(4) COMP-5.
                 20  CTL3-NUMERIC-O                   PIC X.
                 20  CTL3-NUMERIC-M                   PIC X.
               15  CTL3-MIXED-A.
                 20  CTL3-MIXED-P                     PIC X.
                 20  CTL3-MIXED-C                     PIC S9(4) COMP-5.
                 20  CTL3-MIXED-O                     PIC X.
                 20  CTL3-MIXED-M                     PIC X.
               15  CTL3-LOWER-A.
                 20  CTL3-LOWER-P                     PIC X.
                 20  CTL3-LOWER-C                     PIC S9(4) COMP-5.
                 20  CTL3-LOWER-O                     PIC X.
                 20  CTL3-LOWER-M                     PIC X.
               15  CTL3-UPPER-A.
                 20  CTL3-UPPER-P                     PIC X.
                 20  CTL3-UPPER-C                     PIC S9(4) COMP-5.
                 20  CTL3-UPPER-O                     PIC X.
                 20  CTL3-UPPER-M                     PIC X.
               15  CTL3-FIRST-UPPER-A.
                 20  CTL3-FIRST-UPPER-P               PIC X.
                 20  CTL3-FIRST-UPPER-C               PIC S9(4) COMP-5.
                 20  CTL3-FIRST-UPPER-O               PIC X.
                 20  CTL3-FIRST-UPPER-M               PIC X.
               15  CTL3-UNPROTECTED-A.
                 20  CTL3-UNPROTECTED-P               PIC X.
                 20  CTL3-UNPROTECTED-C               PIC S9(4) COMP-5.
                 20  CTL3-UNPROTECTED-O               PIC X.
                 20  CTL3-UNPROTECTED-M               PIC X.
               15  CTL3-GRAYED-A.
                 20  CTL3-GRAYED-P                    PIC X.
                 20  CTL3-GRAYED-C                    PIC S9(4) COMP-5.
                 20  CTL3-GRAYED-O                    PIC X.
                 20  CTL3-GRAYED-M                    PIC X.
               15  CTL3-NOT-GRAYED-A.
                 20  CTL3-NOT-GRAYED-P                PIC X.
                 20  CTL3-NOT-GRAYED-C                PIC S9(4) COMP-5.
                 20  CTL3-NOT-GRAYED-O                PIC X.
                 20  CTL3-NOT-GRAYED-M                PIC X.
               15  CTL3-OUTPUT-ONLY-A.
                 20  CTL3-OUTPUT-ONLY-P               PIC X.
                 20  CTL3-OUTPUT-ONLY-C               PIC S9(4) COMP-5.
                 20  CTL3-OUTPUT-ONLY-O               PIC X.
                 20  CTL3-OUTPUT-ONLY-M               PIC X.
               15  CTL3-LENGTH-A.
                 20  CTL3-LENGTH-P                    PIC X.
                 20  CTL3-LENGTH-C                    PIC S9(4) COMP-5.
                 20  CTL3-LENGTH-O                    PIC X.
                 20  CTL3-LENGTH-M                    PIC X.
               15  CTL3-BEEP-FULL-A.
                 20  CTL3-BEEP-FULL-P                 PIC X.
                 20  CTL3-BEEP-FULL-C                 PIC S9(4) COMP-5.
                 20  CTL3-BEEP-FULL-O                 PIC X.
                 20  CTL3-BEEP-FULL-M                 PIC X.
               15  CTL3-SELECT-ALL-A.
                 20  CTL3-SELECT-ALL-P                PIC X.
                 20  CTL3-SELECT-ALL-C                PIC S9(4) COMP-5.
                 20  CTL3-SELECT-ALL-O                PIC X.
                 20  CTL3-SELECT-ALL-M                PIC X.
               15  CTL3-TABSTOP-A.
                 20  CTL3-TABSTOP-P                   PIC X.
                 20  CTL3-TABSTOP-C                   PIC S9(4) COMP-5.
                 20  CTL3-TABSTOP-O                   PIC X.
                 20  CTL3-TABSTOP-M                   PIC X.
               15  CTL3-OVERTYPE-A.
                 20  CTL3-OVERTYPE-P                  PIC X.
                 20  CTL3-OVERTYPE-C                  PIC S9(4) COMP-5.
                 20  CTL3-OVERTYPE-O                  PIC X.
                 20  CTL3-OVERTYPE-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL3-ATTRIBUTE-TABLE.
               15  PQVECTL3-ATTRIBUTE-BLOCK
                                       OCCURS 34 INDEXED PQVECTL3-IDX.
                 20  PQVECTL3-FIELD-PAINT             PIC X.
                 20  PQVECTL3-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL3-FIELD-OPTION            PIC X.
                 20  PQVECTL3-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL3-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL3-DIS-TIPS                  PIC X.
                 88  PQVECTL3-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL3-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL3-TIPS-FOCUSED            VALUE 'F'.
               15  FILLER                             PIC X.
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
             10  PQVECTL3-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(33) VALUE
              'MultiLine Edit Control Properties'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(20) VALUE
              'Field length (bytes)'.
               15  C--CTL-0006                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0007                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL3-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL3-AUTO-VSCROLL              PIC X(24) VALUE
              'Allow vertical scrolling'.
               15  C--CTL3-NOHIDESEL                 PIC X(23) VALUE
              'Selection is persistent'.
               15  C--CTL3-VSCROLL                   PIC X(24) VALUE
              'Scroll bars when needed '.
               15  C--CTL3-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL3-STATIC-EDGE               PIC X(17) VALUE
              'Static appearance'.
               15  C--CTL-0014                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0015                       PIC X(29) VALUE
              'Position content horizontally'.
               15  C--CTL3-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL3-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL3-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL3-TOPMOST                   PIC X(13) VALUE
              'Always on top'.
               15  C--CTL3-SELECT-ALL                PIC X(61) VALUE
              'Contents are automatically selected when field receive' &
              's focus'.
               15  C--CTL3-OVERTYPE                  PIC X(41) VALUE
              'Set Overtype Mode ON when field has focus'.
               15  C--CTL-0022                       PIC X(22) VALUE
              'Return to program when'.
               15  C--CTL3-LEAVING                   PIC X(16) VALUE
              'Leaving (always)'.
               15  C--CTL3-LEAVING-MODIFIED          PIC X(21) VALUE
              'Leaving (if modified)'.
               15  C--CTL3-FULL                      PIC X(13) VALUE
              'Field is full'.
               15  C--CTL3-ENTERING                  PIC X(14) VALUE
              'Entering field'.
               15  C--CTL-0027                       PIC X(10) VALUE
              'Protection'.
               15  C--CTL3-UNPROTECTED               PIC X(20) VALUE
              'Unprotected - normal'.
               15  C--CTL3-GRAYED                    PIC X(20) VALUE
              'Protected and grayed'.
               15  C--CTL3-NOT-GRAYED                PIC X(20) VALUE
              'Protected NOT grayed'.
               15  C--CTL3-OUTPUT-ONLY               PIC X(11) VALUE
              'Output only'.
               15  C--CTL-0032                       PIC X(19) VALUE
              'Characters accepted'.
               15  C--CTL3-ANY                       PIC X(13) VALUE
              'Any character'.
               15  C--CTL3-ALPHABETIC                PIC X(15) VALUE
              'Alphabetic only'.
               15  C--CTL3-ALPHANUMERIC              PIC X(17) VALUE
              'Alphanumeric only'.
               15  C--CTL3-NUMERIC                   PIC X(12) VALUE
              'Numeric only'.
               15  C--CTL-0037                       PIC X(16) VALUE
              'Upper/Lower case'.
               15  C--CTL3-MIXED                     PIC X(10) VALUE
              'Mixed case'.
               15  C--CTL3-LOWER                     PIC X(15) VALUE
              'Force lowercase'.
               15  C--CTL3-UPPER                     PIC X(15) VALUE
              'Force UPPERCASE'.
               15  C--CTL3-FIRST-UPPER               PIC X(20) VALUE
              'First Char Uppercase'.
               15  C--CTL-0042                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL3-WANT-RETURN               PIC X(27) VALUE
              'Enter key forces line break'.
               15  C--CTL3-OEMCONVERT                PIC X(10) VALUE
              'OEMCONVERT'.
               15  C--CTL3-BEEP-FULL                 PIC X(9) VALUE
              'Beep full'.
               15  C--CTL3-TABSTOP                   PIC X(14) VALUE
              'Tab stops here'.
               15  H--CTL3-WANT-RETURN               PIC X(78) VALUE
              'Enter key will not work as a Function Key while in fie' &
              'ld with this option set.'.
               15  H--CTL3-GRAYED                    PIC X(45) VALUE
              'Grayed appearance, Caret can not enter field.'.
               15  H--CTL3-NOT-GRAYED                PIC X(56) VALUE
              'Not grayed, your colors apply, caret can not enter fie' &
              'ld'.
               15  H--CTL3-OUTPUT-ONLY               PIC X(68) VALUE
              'Not Grayed, Your colors apply, Carrot can enter field ' &
              'for Copy only.'.
               15  H--CTL3-OVERTYPE                  PIC X(69) VALUE
              'Overtype OFF is the Windows standard, user selectable ' &
              'via Insert key.'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(19) VALUE
              'Appearance/Behavior'.
               15  T--TIPS                           PIC X(56) VALUE
              'Edit the Status Bar Prompt / Bubble help for this fiel' &
              'd.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL3-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL3-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL3-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL3-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL3-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL3-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL3-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFDB0C00004F0700000500160600000100000043000000891006' &
            X'00005E010000AE0381B203825C0122C232010000380100003E0100' &
            X'0044010000580200002403000030030000300300003603000036'.
           05  FILLER                                PIC X(80) VALUE
            X'030000D00C0000D80C0000BC0C0000D80C0000D90C0000D90C0000' &
            X'D90C2E810103814E038B010002002E002200010001078155038155' &
            X'0B81F30381AF1781012F87D90C00000100010383210022038302'.
           05  FILLER                                PIC X(80) VALUE
            X'0024038316003A03811007814A03811407815E03830C006A03830A' &
            X'007403830C0080038318009803831700AF03831800C703831100D8' &
            X'03831100E903830200EB03FF1D00080100000C00140100000600'.
           05  FILLER                                PIC X(80) VALUE
            X'1A0100000D00270100000D00340100003D007101000029009A0100' &
            X'001600B00100001000C00100001500D50100000D00E20100000E00' &
            X'F00100000A00FA01000014000E02000014002202000014003602'.
           05  FILLER                                PIC X(80) VALUE
            X'00000B00410200001300540200000D00610200000F007002000011' &
            X'00810200000CBC008D02000010009D0200000A00A70200000F00B6' &
            X'0200000F00C50200001400D90200001000E90200001B00040300'.
           05  FILLER                                PIC X(80) VALUE
            X'000A000E0300000900170300000E5B85250300004E3D9173030000' &
            X'2D00A00300003800D803000044199B1C0400004500610400000700' &
            X'6804000013007B04000038000A00010F81040381020381EA0381'.
           05  FILLER                                PIC X(80) VALUE
            X'2A0384070001500F830700010F810A03810E038140038108058201' &
            X'500F8301000105810203831E000203814C03810C03819C03810C03' &
            X'84880081500D8541000700010F810A03811C0381480381080582'.
           05  FILLER                                PIC X(80) VALUE
            X'01500F8301000105813B038305001E03815403811A03811E03810C' &
            X'0384820081500E84010A00010F810403812E0381EA03817A038407' &
            X'0001500F830A00010F810803813803816E038152038407000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F83020001058124038301000703810C03814203816603810A0384' &
            X'030001500D854100020001058128038301000B03810C03814D0381' &
            X'6603810A0384030001500D854100020001058126038301000903'.
           05  FILLER                                PIC X(80) VALUE
            X'810C03815803816603810A0384030001500D854100020001058101' &
            X'038301000103810C03816303816603810A0384030001500D854100' &
            X'020001058123038301000603810C03816E03816603810A038403'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500D854100020001058125038301000803810C038179038150' &
            X'03810A0384030001500D8541000800010D8301005C038178038116' &
            X'03810E058201500F830A00010F817A0381380381700381300384'.
           05  FILLER                                PIC X(80) VALUE
            X'070001500F83040001058120038301000303817E03814203816403' &
            X'810A0384090003500D854100040001058121038301000403817E03' &
            X'814D03816403810A0384090001500D8541000400010581220383'.
           05  FILLER                                PIC X(80) VALUE
            X'01000503817E03815803816403810A0384090001500D8541000200' &
            X'01058127038301000A03817E03816E03816403810A038403000150' &
            X'0D854100020001058141038301002003810803818C0381E20381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384030001500D85410002000105814303830100220381080381' &
            X'980381E203810A0384030001500D8541000A00020F810403810203' &
            X'81720381380384070001500F83020002058129038301000C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0803810C03816A03810A0384030001500D85410002000205812A03' &
            X'8301000D03810803811703816A03810A0384030001500D85410002' &
            X'000205812B038301000E03810803812203816A03810A03840300'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D85410002000205812C038301000F03810803812D03816A03' &
            X'810A0384030001500D8541000A00020F817A038102038174038138' &
            X'0384070001500F83040002058137038301001A03817E03810C03'.
           05  FILLER                                PIC X(80) VALUE
            X'816C03810A0384090003500D854100040002058138038301001B03' &
            X'817E03811703816C03810A0384090001500D854100040002058139' &
            X'038301001C03817E03812203816C03810A0384090001500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'0004000205813A038301001D03817E03812D03816C03810A038409' &
            X'0001500D8541000A00020F810403813C0381720381380384070001' &
            X'500F8304000205812F038301001203810803814603816A03810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384090003500D8541000400020581300383010013038108038151' &
            X'03816A03810A0384090001500D8541000400020581310383010014' &
            X'03810803815C03816A03810A0384090001500D85410004000205'.
           05  FILLER                                PIC X(80) VALUE
            X'8132038301001503810803816703816A03810A0384090001500D85' &
            X'41000A00020F817A03813C0381740381380384070001500F830400' &
            X'02058133038301001603817E03814603816C03810A0384090003'.
           05  FILLER                                PIC X(80) VALUE
            X'500D854100040002058134038301001703817E03815103816C0381' &
            X'0A0384090001500D854100040002058135038301001803817E0381' &
            X'5C03816C03810A0384090001500D854100040002058136038301'.
           05  FILLER                                PIC X(80) VALUE
            X'001903817E03816703816C03810A0384090001500D8541000A0002' &
            X'0F81040381760381EA0381320384070001500F8302000205812D03' &
            X'8301001003810803818003817003810A0384030001500D854100'.
           05  FILLER                                PIC X(80) VALUE
            X'02000205812E038301001103810803818B03817003810A03840300' &
            X'01500D854100020002058140038301001F03817E03818003816403' &
            X'810A0384030001500D854100020002058142038301002103817E'.
           05  FILLER                                PIC X(31) VALUE
            X'03818B03816403810A0384030001500D8541003831310D825D010A' &
            X'83200000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL3-3.
           05  FILLER                         PIC X.


       01  PQVECTL3-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL3-VSCROLL                   PIC 9 VALUE 0.
               88 CTL3-VSCROLL-ON  VALUE 1.
               88 CTL3-VSCROLL-OFF VALUE 0.
           05  CTL3-NAME                      PIC X(30) VALUE SPACE.

           05  CTL3-LEFT                      PIC 9 VALUE 0.
               88 CTL3-LEFT-ON  VALUE 1.
               88 CTL3-LEFT-OFF VALUE 0.

           05  CTL3-CENTER                    PIC 9 VALUE 0.
               88 CTL3-CENTER-ON  VALUE 1.
               88 CTL3-CENTER-OFF VALUE 0.

           05  CTL3-RIGHT                     PIC 9 VALUE 0.
               88 CTL3-RIGHT-ON  VALUE 1.
               88 CTL3-RIGHT-OFF VALUE 0.

           05  CTL3-SUNKEN                    PIC 9 VALUE 0.
               88 CTL3-SUNKEN-ON  VALUE 1.
               88 CTL3-SUNKEN-OFF VALUE 0.

           05  CTL3-BORDER                    PIC 9 VALUE 0.
               88 CTL3-BORDER-ON  VALUE 1.
               88 CTL3-BORDER-OFF VALUE 0.

           05  CTL3-STATIC-EDGE               PIC 9 VALUE 0.
               88 CTL3-STATIC-EDGE-ON  VALUE 1.
               88 CTL3-STATIC-EDGE-OFF VALUE 0.

           05  CTL3-NOHIDESEL                 PIC 9 VALUE 0.
               88 CTL3-NOHIDESEL-ON  VALUE 1.
               88 CTL3-NOHIDESEL-OFF VALUE 0.

           05  CTL3-TOPMOST                   PIC 9 VALUE 0.
               88 CTL3-TOPMOST-ON  VALUE 1.
               88 CTL3-TOPMOST-OFF VALUE 0.

           05  CTL3-AUTO-VSCROLL              PIC 9 VALUE 0.
               88 CTL3-AUTO-VSCROLL-ON  VALUE 1.
               88 CTL3-AUTO-VSCROLL-OFF VALUE 0.

           05  CTL3-LEAVING                   PIC 9 VALUE 0.
               88 CTL3-LEAVING-ON  VALUE 1.
               88 CTL3-LEAVING-OFF VALUE 0.

           05  CTL3-LEAVING-MODIFIED          PIC 9 VALUE 0.
               88 CTL3-LEAVING-MODIFIED-ON  VALUE 1.
               88 CTL3-LEAVING-MODIFIED-OFF VALUE 0.

           05  CTL3-FULL                      PIC 9 VALUE 0.
               88 CTL3-FULL-ON  VALUE 1.
               88 CTL3-FULL-OFF VALUE 0.

           05  CTL3-ENTERING                  PIC 9 VALUE 0.
               88 CTL3-ENTERING-ON  VALUE 1.
               88 CTL3-ENTERING-OFF VALUE 0.

           05  CTL3-WANT-RETURN               PIC 9 VALUE 0.
               88 CTL3-WANT-RETURN-ON  VALUE 1.
               88 CTL3-WANT-RETURN-OFF VALUE 0.

           05  CTL3-OEMCONVERT                PIC 9 VALUE 0.
               88 CTL3-OEMCONVERT-ON  VALUE 1.
               88 CTL3-OEMCONVERT-OFF VALUE 0.

           05  CTL3-ANY                       PIC 9 VALUE 0.
               88 CTL3-ANY-ON  VALUE 1.
               88 CTL3-ANY-OFF VALUE 0.

           05  CTL3-ALPHABETIC                PIC 9 VALUE 0.
               88 CTL3-ALPHABETIC-ON  VALUE 1.
               88 CTL3-ALPHABETIC-OFF VALUE 0.

           05  CTL3-ALPHANUMERIC              PIC 9 VALUE 0.
               88 CTL3-ALPHANUMERIC-ON  VALUE 1.
               88 CTL3-ALPHANUMERIC-OFF VALUE 0.

           05  CTL3-NUMERIC                   PIC 9 VALUE 0.
               88 CTL3-NUMERIC-ON  VALUE 1.
               88 CTL3-NUMERIC-OFF VALUE 0.

           05  CTL3-MIXED                     PIC 9 VALUE 0.
               88 CTL3-MIXED-ON  VALUE 1.
               88 CTL3-MIXED-OFF VALUE 0.

           05  CTL3-LOWER                     PIC 9 VALUE 0.
               88 CTL3-LOWER-ON  VALUE 1.
               88 CTL3-LOWER-OFF VALUE 0.

           05  CTL3-UPPER                     PIC 9 VALUE 0.
               88 CTL3-UPPER-ON  VALUE 1.
               88 CTL3-UPPER-OFF VALUE 0.

           05  CTL3-FIRST-UPPER               PIC 9 VALUE 0.
               88 CTL3-FIRST-UPPER-ON  VALUE 1.
               88 CTL3-FIRST-UPPER-OFF VALUE 0.

           05  CTL3-UNPROTECTED               PIC 9 VALUE 0.
               88 CTL3-UNPROTECTED-ON  VALUE 1.
               88 CTL3-UNPROTECTED-OFF VALUE 0.

           05  CTL3-GRAYED                    PIC 9 VALUE 0.
               88 CTL3-GRAYED-ON  VALUE 1.
               88 CTL3-GRAYED-OFF VALUE 0.

           05  CTL3-NOT-GRAYED                PIC 9 VALUE 0.
               88 CTL3-NOT-GRAYED-ON  VALUE 1.
               88 CTL3-NOT-GRAYED-OFF VALUE 0.

           05  CTL3-OUTPUT-ONLY               PIC 9 VALUE 0.
               88 CTL3-OUTPUT-ONLY-ON  VALUE 1.
               88 CTL3-OUTPUT-ONLY-OFF VALUE 0.
           05  CTL3-LENGTH                    PIC 9(5) VALUE ZERO.

           05  CTL3-BEEP-FULL                 PIC 9 VALUE 0.
               88 CTL3-BEEP-FULL-ON  VALUE 1.
               88 CTL3-BEEP-FULL-OFF VALUE 0.

           05  CTL3-SELECT-ALL                PIC 9 VALUE 0.
               88 CTL3-SELECT-ALL-ON  VALUE 1.
               88 CTL3-SELECT-ALL-OFF VALUE 0.

           05  CTL3-TABSTOP                   PIC 9 VALUE 0.
               88 CTL3-TABSTOP-ON  VALUE 1.
               88 CTL3-TABSTOP-OFF VALUE 0.

           05  CTL3-OVERTYPE                  PIC 9 VALUE 0.
               88 CTL3-OVERTYPE-ON  VALUE 1.
               88 CTL3-OVERTYPE-OFF VALUE 0.
      *
