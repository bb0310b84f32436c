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
      *:-            Panel Name: PQVCTLXX    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 8498           *
      *:-            RuntimeRev: 9           Fields...: 93             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTLXX-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTLXX-1-HEADER.
             10  PQVCTLXX-CURRENT-PANELSET.
               15  PQVCTLXX-PANEL-NAME        PIC X(8) VALUE 'PQVCTLXX'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTLXX-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTLXX-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTLXX-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTLXX-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTLXX-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTLXX-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTLXX-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTLXX-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVCTLXX-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVCTLXX-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVCTLXX-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVCTLXX-TEST                         VALUE 9.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVCTLXX-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTLXX-NUMERIC-H                VALUE 1001.
               88 CTLXX-SYMBOLIC-H               VALUE 1051.
               88 CTLXX-NON-NUMERIC-H            VALUE 1002.
               88 CTLXX-HEXADECIMAL-H            VALUE 1003.
               88 CTLXX-DATE-TIME-H              VALUE 1067.
               88 CTLXX-INTEGER-H                VALUE 1004.
               88 CTLXX-DECIMALS-H               VALUE 1005.
               88 CTLXX-BYTES-H                  VALUE 1006.
               88 CTLXX-SHOW-NEGATIVE-H          VALUE 1036.
               88 CTLXX-SHOW-POSITIVE-H          VALUE 1037.
               88 CTLXX-NO-SYMBOL-H              VALUE 1091.
               88 CTLXX-CURRENCY-H               VALUE 1090.
               88 CTLXX-PERCENT-H                VALUE 1092.
               88 CTLXX-LOCALE-SYMBOLS-H         VALUE 1065.
               88 CTLXX-CUSTOM-SYMBOLS-H         VALUE 1066.
               88 CTLXX-THOUSANDS-CUSTOM-H       VALUE 1055.
               88 CTLXX-DECIMAL-CUSTOM-H         VALUE 1056.
               88 CTLXX-CURRENCY-CUSTOM-H        VALUE 1058.
               88 CTLXX-NEGATIVE-CUSTOM-H        VALUE 1060.
               88 CTLXX-POSITIVE-CUSTOM-H        VALUE 1063.
               88 CTLXX-DATA-INDICATOR-H         VALUE 1043.
               88 CTLXX-PATTERN-H                VALUE 1044.
               88 CTLXX-NO-LEADING-H             VALUE 1045.
               88 CTLXX-NO-TRAILING-H            VALUE 1046.
               88 CTLXX-NO-LEFT-BLANKS-H         VALUE 1047.
               88 CTLXX-NO-RIGHT-BLANKS-H        VALUE 1048.
               88 CTLXX-TEST-DATA-H              VALUE 1049.
               88 CTLXX-LOCALE-SEPARATORS-H      VALUE 1073.
               88 CTLXX-DATE-SEPARATOR-H         VALUE 1071.
               88 CTLXX-TIME-SEPARATOR-H         VALUE 1069.
               88 CTLXX-DATE-FIELD-H             VALUE 1086.
               88 CTLXX-TIME-FIELD-H             VALUE 1087.
               88 CTLXX-CCYYMMDD-H               VALUE 1083.
               88 CTLXX-YYMMDD-H                 VALUE 1082.
               88 CTLXX-MMDDCCYY-H               VALUE 1081.
               88 CTLXX-MMDDYY-H                 VALUE 1080.
               88 CTLXX-DDMMCCYY-H               VALUE 1084.
               88 CTLXX-DDMMYY-H                 VALUE 1085.
               88 CTLXX-DATE-PICKER-H            VALUE 1068.
               88 CTLXX-TIME-PICKER-H            VALUE 1093.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTLXX-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTLXX-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTLXX-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTLXX-DO-CLOSE                     VALUE 2.
               88  PQVCTLXX-DO-MINIMIZE                  VALUE 3.
               88  PQVCTLXX-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTLXX-DO-RESTORE                   VALUE 5.
               88  PQVCTLXX-DO-ACTIVATE                  VALUE 6.
               88  PQVCTLXX-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTLXX-ACTIVATED-PANELSET.
               15  PQVCTLXX-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTLXX-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTLXX-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTLXX-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 93.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTLXX-ACTIVE-FIELD-DATA.
               15  PQVCTLXX-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTLXX-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTLXX-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTLXX-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTLXX-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTLXX-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTLXX-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTLXX-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTLXX-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTLXX-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTLXX-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTLXX-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTLXX-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTLXX-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTLXX-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTLXX-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTLXX-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTLXX-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTLXX-WIDTH            PIC S9(9) COMP-5 VALUE 276.
               15  PQVCTLXX-HEIGHT           PIC S9(9) COMP-5 VALUE 175.

           05  PQVCTLXX-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVCTLXX-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 7.
             10  PQVCTLXX-PAGE-FLAGS PIC X(7) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVCTLXX-PAGE-FLAGS.
               15  PQVCTLXX-PAGE-FLAG OCCURS 7 INDEXED PQVCTLXX-PF
                                              PIC X.
                 88  PQVCTLXX-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVCTLXX-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVCTLXX-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTLXX-ATTRIBUTE-TABLE PIC X(465) VALUE LOW-VALUES.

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
      *                         :      PQVCTLXX-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTLXX-ATTRIBUTE-TABLE.
               15  CTLXX-NUMERIC-A.
                 20  CTLXX-NUMERIC-P                  PIC X.
                 20  CTLXX-NUMERIC-C                  PIC S9(4) COMP-5.
                 20  CTLXX-NUMERIC-O                  PIC X.
                 20  CTLXX-NUMERIC-M                  PIC X.
               15  CTLXX-NON-NUMERIC-A.
                 20  CTLXX-NON-NUMERIC-P              PIC X.
                 20  CTLXX-NON-NUMERIC-C              PIC S9(4) COMP-5.
                 20  CTLXX-NON-NUMERIC-O              PIC X.
                 20  CTLXX-NON-NUMERIC-M              PIC X.
               15  CTLXX-HEXADECIMAL-A.
                 20  CTLXX-HEXADECIMAL-P              PIC X.
                 20  CTLXX-HEXADECIMAL-C              PIC S9(4) COMP-5.
                 20  CTLXX-HEXADECIMAL-O              PIC X.
                 20  CTLXX-HEXADECIMAL-M              PIC X.
               15  CTLXX-INTEGER-A.
                 20  CTLXX-INTEGER-P                  PIC X.
                 20  CTLXX-INTEGER-C                  PIC S9(4) COMP-5.
                 20  CTLXX-INTEGER-O                  PIC X.
                 20  CTLXX-INTEGER-M                  PIC X.
               15  CTLXX-DECIMALS-A.
                 20  CTLXX-DECIMALS-P                 PIC X.
                 20  CTLXX-DECIMALS-C                 PIC S9(4) COMP-5.
                 20  CTLXX-DECIMALS-O                 PIC X.
                 20  CTLXX-DECIMALS-M                 PIC X.
               15  CTLXX-BYTES-A.
                 20  CTLXX-BYTES-P                    PIC X.
                 20  CTLXX-BYTES-C                    PIC S9(4) COMP-5.
                 20  CTLXX-BYTES-O                    PIC X.
                 20  CTLXX-BYTES-M                    PIC X.
               15  CTLXX-BYTES-CAPTION-A.
                 20  CTLXX-BYTES-CAPTION-P            PIC X.
                 20  CTLXX-BYTES-CAPTION-C            PIC S9(4) COMP-5.
                 20  CTLXX-BYTES-CAPTION-O            PIC X.
                 20  CTLXX-BYTES-CAPTION-M            PIC X.
               15  CTLXX-INTEGER-CAPTION-A.
                 20  CTLXX-INTEGER-CAPTION-P          PIC X.
                 20  CTLXX-INTEGER-CAPTION-C          PIC S9(4) COMP-5.
                 20  CTLXX-INTEGER-CAPTION-O          PIC X.
                 20  CTLXX-INTEGER-CAPTION-M          PIC X.
               15  CTLXX-DECIMAL-CAPTION-A.
                 20  CTLXX-DECIMAL-CAPTION-P          PIC X.
                 20  CTLXX-DECIMAL-CAPTION-C          PIC S9(4) COMP-5.
                 20  CTLXX-DECIMAL-CAPTION-O          PIC X.
                 20  CTLXX-DECIMAL-CAPTION-M          PIC X.
               15  CTLXX-ANY-A.
                 20  CTLXX-ANY-P                      PIC X.
                 20  CTLXX-ANY-C                      PIC S9(4) COMP-5.
                 20  CTLXX-ANY-O                      PIC X.
                 20  CTLXX-ANY-M                      PIC X.
               15  CTLXX-ALPHABETIC-A.
                 20  CTLXX-ALPHABETIC-P               PIC X.
                 20  CTLXX-ALPHABETIC-C               PIC S9(4) COMP-5.
                 20  CTLXX-ALPHABETIC-O               PIC X.
                 20  CTLXX-ALPHABETIC-M               PIC X.
               15  CTLXX-ALPHANUMERIC-A.
                 20  CTLXX-ALPHANUMERIC-P             PIC X.
                 20  CTLXX-ALPHANUMERIC-C             PIC S9(4) COMP-5.
                 20  CTLXX-ALPHANUMERIC-O             PIC X.
                 20  CTLXX-ALPHANUMERIC-M             PIC X.
               15  CTLXX-DIGITS-A.
                 20  CTLXX-DIGITS-P                   PIC X.
                 20  CTLXX-DIGITS-C                   PIC S9(4) COMP-5.
                 20  CTLXX-DIGITS-O                   PIC X.
                 20  CTLXX-DIGITS-M                   PIC X.
               15  CTLXX-MIXED-A.
                 20  CTLXX-MIXED-P                    PIC X.
                 20  CTLXX-MIXED-C                    PIC S9(4) COMP-5.
                 20  CTLXX-MIXED-O                    PIC X.
                 20  CTLXX-MIXED-M                    PIC X.
               15  CTLXX-LOWER-A.
                 20  CTLXX-LOWER-P                    PIC X.
                 20  CTLXX-LOWER-C                    PIC S9(4) COMP-5.
                 20  CTLXX-LOWER-O                    PIC X.
                 20  CTLXX-LOWER-M                    PIC X.
               15  CTLXX-UPPER-A.
                 20  CTLXX-UPPER-P                    PIC X.
                 20  CTLXX-UPPER-C                    PIC S9(4) COMP-5.
                 20  CTLXX-UPPER-O                    PIC X.
                 20  CTLXX-UPPER-M                    PIC X.
               15  CTLXX-FIRST-UPPER-A.
                 20  CTLXX-FIRST-UPPER-P              PIC X.
                 20  CTLXX-FIRST-UPPER-C              PIC S9(4) COMP-5.
                 20  CTLXX-FIRST-UPPER-O              PIC X.
                 20  CTLXX-FIRST-UPPER-M              PIC X.
               15  CTLXX-ZERO-STANDARD-A.
                 20  CTLXX-ZERO-STANDARD-P            PIC X.
                 20  CTLXX-ZERO-STANDARD-C            PIC S9(4) COMP-5.
                 20  CTLXX-ZERO-STANDARD-O            PIC X.
                 20  CTLXX-ZERO-STANDARD-M            PIC X.
               15  CTLXX-ZERO-LEADING-A.
                 20  CTLXX-ZERO-LEADING-P             PIC X.
                 20  CTLXX-ZERO-LEADING-C             PIC S9(4) COMP-5.
                 20  CTLXX-ZERO-LEADING-O             PIC X.
                 20  CTLXX-ZERO-LEADING-M             PIC X.
               15  CTLXX-ZERO-ALL-A.
                 20  CTLXX-ZERO-ALL-P                 PIC X.
                 20  CTLXX-ZERO-ALL-C                 PIC S9(4) COMP-5.
                 20  CTLXX-ZERO-ALL-O                 PIC X.
                 20  CTLXX-ZERO-ALL-M                 PIC X.
               15  CTLXX-ZERO-STARS-A.
                 20  CTLXX-ZERO-STARS-P               PIC X.
                 20  CTLXX-ZERO-STARS-C               PIC S9(4) COMP-5.
                 20  CTLXX-ZERO-STARS-O               PIC X.
                 20  CTLXX-ZERO-STARS-M               PIC X.
               15  CTLXX-THOUSANDS-DECIMAL-A.
                 20  CTLXX-THOUSANDS-DECIMAL-P        PIC X.
                 20  CTLXX-THOUSANDS-DECIMAL-C        PIC S9(4) COMP-5.
                 20  CTLXX-THOUSANDS-DECIMAL-O        PIC X.
                 20  CTLXX-THOUSANDS-DECIMAL-M        PIC X.
               15  CTLXX-TRAILING-ZERO-A.
                 20  CTLXX-TRAILING-ZERO-P            PIC X.
                 20  CTLXX-TRAILING-ZERO-C            PIC S9(4) COMP-5.
                 20  CTLXX-TRAILING-ZERO-O            PIC X.
                 20  CTLXX-TRAILING-ZERO-M            PIC X.
               15  CTLXX-BLANK-ZERO-A.
                 20  CTLXX-BLANK-ZERO-P               PIC X.
                 20  CTLXX-BLANK-ZERO-C               PIC S9(4) COMP-5.
                 20  CTLXX-BLANK-ZERO-O               PIC X.
                 20  CTLXX-BLANK-ZERO-M               PIC X.
               15  CTLXX-THOUSANDS-INTEGER-A.
                 20  CTLXX-THOUSANDS-INTEGER-P        PIC X.
                 20  CTLXX-THOUSANDS-INTEGER-C        PIC S9(4) COMP-5.
                 20  CTLXX-THOUSANDS-INTEGER-O        PIC X.
                 20  CTLXX-THOUSANDS-INTEGER-M        PIC X.
               15  CTLXX-FLOAT-A.
                 20  CTLXX-FLOAT-P                    PIC X.
                 20  CTLXX-FLOAT-C                    PIC S9(4) COMP-5.
                 20  CTLXX-FLOAT-O                    PIC X.
                 20  CTLXX-FLOAT-M                    PIC X.
               15  CTLXX-FIXED-A.
                 20  CTLXX-FIXED-P                    PIC X.
                 20  CTLXX-FIXED-C                    PIC S9(4) COMP-5.
                 20  CTLXX-FIXED-O                    PIC X.
                 20  CTLXX-FIXED-M                    PIC X.
               15  CTLXX-SIGN-LEADING-A.
                 20  CTLXX-SIGN-LEADING-P             PIC X.
                 20  CTLXX-SIGN-LEADING-C             PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-LEADING-O             PIC X.
                 20  CTLXX-SIGN-LEADING-M             PIC X.
               15  CTLXX-SIGN-TRAILING-A.
                 20  CTLXX-SIGN-TRAILING-P            PIC X.
                 20  CTLXX-SIGN-TRAILING-C            PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-TRAILING-O            PIC X.
                 20  CTLXX-SIGN-TRAILING-M            PIC X.
               15  CTLXX-SIGN-PARENS-A.
                 20  CTLXX-SIGN-PARENS-P              PIC X.
                 20  CTLXX-SIGN-PARENS-C              PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-PARENS-O              PIC X.
                 20  CTLXX-SIGN-PARENS-M              PIC X.
               15  CTLXX-CURRENCY-PREFIX-A.
                 20  CTLXX-CURRENCY-PREFIX-P          PIC X.
                 20  CTLXX-CURRENCY-PREFIX-C          PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-PREFIX-O          PIC X.
                 20  CTLXX-CURRENCY-PREFIX-M          PIC X.
               15  CTLXX-CURRENCY-SUFFIX-A.
                 20  CTLXX-CURRENCY-SUFFIX-P          PIC X.
                 20  CTLXX-CURRENCY-SUFFIX-C          PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-SUFFIX-O          PIC X.
                 20  CTLXX-CURRENCY-SUFFIX-M          PIC X.
               15  CTLXX-SIGN-PRECEDES-A.
                 20  CTLXX-SIGN-PRECEDES-P            PIC X.
                 20  CTLXX-SIGN-PRECEDES-C            PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-PRECEDES-O            PIC X.
                 20  CTLXX-SIGN-PRECEDES-M            PIC X.
               15  CTLXX-SIGN-FOLLOWS-A.
                 20  CTLXX-SIGN-FOLLOWS-P             PIC X.
                 20  CTLXX-SIGN-FOLLOWS-C             PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-FOLLOWS-O             PIC X.
                 20  CTLXX-SIGN-FOLLOWS-M             PIC X.
               15  CTLXX-CURRENCY-SPACE-A.
                 20  CTLXX-CURRENCY-SPACE-P           PIC X.
                 20  CTLXX-CURRENCY-SPACE-C           PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-SPACE-O           PIC X.
                 20  CTLXX-CURRENCY-SPACE-M           PIC X.
               15  CTLXX-SHOW-NEGATIVE-A.
                 20  CTLXX-SHOW-NEGATIVE-P            PIC X.
                 20  CTLXX-SHOW-NEGATIVE-C            PIC S9(4) COMP-5.
                 20  CTLXX-SHOW-NEGATIVE-O            PIC X.
                 20  CTLXX-SHOW-NEGATIVE-M            PIC X.
               15  CTLXX-SHOW-POSITIVE-A.
                 20  CTLXX-SHOW-POSITIVE-P            PIC X.
                 20  CTLXX-SHOW-POSITIVE-C            PIC S9(4) COMP-5.
                 20  CTLXX-SHOW-POSITIVE-O            PIC X.
                 20  CTLXX-SHOW-POSITIVE-M            PIC X.
               15  CTLXX-SIGN-SPACE-A.
                 20  CTLXX-SIGN-SPACE-P               PIC X.
                 20  CTLXX-SIGN-SPACE-C               PIC S9(4) COMP-5.
                 20  CTLXX-SIGN-SPACE-O               PIC X.
                 20  CTLXX-SIGN-SPACE-M               PIC X.
               15  CTLXX-PICTURE-A.
                 20  CTLXX-PICTURE-P                  PIC X.
                 20  CTLXX-PICTURE-C                  PIC S9(4) COMP-5.
                 20  CTLXX-PICTURE-O                  PIC X.
                 20  CTLXX-PICTURE-M                  PIC X.
               15  CTLXX-LEFT-A.
                 20  CTLXX-LEFT-P                     PIC X.
                 20  CTLXX-LEFT-C                     PIC S9(4) COMP-5.
                 20  CTLXX-LEFT-O                     PIC X.
                 20  CTLXX-LEFT-M                     PIC X.
               15  CTLXX-CENTER-A.
                 20  CTLXX-CENTER-P                   PIC X.
                 20  CTLXX-CENTER-C                   PIC S9(4) COMP-5.
                 20  CTLXX-CENTER-O                   PIC X.
                 20  CTLXX-CENTER-M                   PIC X.
               15  CTLXX-RIGHT-A.
                 20  CTLXX-RIGHT-P                    PIC X.
                 20  CTLXX-RIGHT-C                    PIC S9(4) COMP-5.
                 20  CTLXX-RIGHT-O                    PIC X.
                 20  CTLXX-RIGHT-M                    PIC X.
               15  CTLXX-DATA-INDICATOR-A.
                 20  CTLXX-DATA-INDICATOR-P           PIC X.
                 20  CTLXX-DATA-INDICATOR-C           PIC S9(4) COMP-5.
                 20  CTLXX-DATA-INDICATOR-O           PIC X.
                 20  CTLXX-DATA-INDICATOR-M           PIC X.
               15  CTLXX-PATTERN-A.
                 20  CTLXX-PATTERN-P                  PIC X.
                 20  CTLXX-PATTERN-C                  PIC S9(4) COMP-5.
                 20  CTLXX-PATTERN-O                  PIC X.
                 20  CTLXX-PATTERN-M                  PIC X.
               15  CTLXX-NO-LEADING-A.
                 20  CTLXX-NO-LEADING-P               PIC X.
                 20  CTLXX-NO-LEADING-C               PIC S9(4) COMP-5.
                 20  CTLXX-NO-LEADING-O               PIC X.
                 20  CTLXX-NO-LEADING-M               PIC X.
               15  CTLXX-NO-TRAILING-A.
                 20  CTLXX-NO-TRAILING-P              PIC X.
                 20  CTLXX-NO-TRAILING-C              PIC S9(4) COMP-5.
                 20  CTLXX-NO-TRAILING-O              PIC X.
                 20  CTLXX-NO-TRAILING-M              PIC X.
               15  CTLXX-NO-LEFT-BLANKS-A.
                 20  CTLXX-NO-LEFT-BLANKS-P           PIC X.
                 20  CTLXX-NO-LEFT-BLANKS-C           PIC S9(4) COMP-5.
                 20  CTLXX-NO-LEFT-BLANKS-O           PIC X.
                 20  CTLXX-NO-LEFT-BLANKS-M           PIC X.
               15  CTLXX-NO-RIGHT-BLANKS-A.
                 20  CTLXX-NO-RIGHT-BLANKS-P          PIC X.
                 20  CTLXX-NO-RIGHT-BLANKS-C          PIC S9(4) COMP-5.
                 20  CTLXX-NO-RIGHT-BLANKS-O          PIC X.
                 20  CTLXX-NO-RIGHT-BLANKS-M          PIC X.
               15  CTLXX-TEST-DATA-A.
                 20  CTLXX-TEST-DATA-P                PIC X.
                 20  CTLXX-TEST-DATA-C                PIC S9(4) COMP-5.
                 20  CTLXX-TEST-DATA-O                PIC X.
                 20  CTLXX-TEST-DATA-M                PIC X.
               15  CTLXX-TEST-DISPLAY-A.
                 20  CTLXX-TEST-DISPLAY-P             PIC X.
                 20  CTLXX-TEST-DISPLAY-C             PIC S9(4) COMP-5.
                 20  CTLXX-TEST-DISPLAY-O             PIC X.
                 20  CTLXX-TEST-DISPLAY-M             PIC X.
               15  CTLXX-SYMBOLIC-A.
                 20  CTLXX-SYMBOLIC-P                 PIC X.
                 20  CTLXX-SYMBOLIC-C                 PIC S9(4) COMP-5.
                 20  CTLXX-SYMBOLIC-O                 PIC X.
                 20  CTLXX-SYMBOLIC-M                 PIC X.
               15  CTLXX-CAPTION-A.
                 20  CTLXX-CAPTION-P                  PIC X.
                 20  CTLXX-CAPTION-C                  PIC S9(4) COMP-5.
                 20  CTLXX-CAPTION-O                  PIC X.
                 20  CTLXX-CAPTION-M                  PIC X.
               15  CTLXX-NAME-A.
                 20  CTLXX-NAME-P                     PIC X.
                 20  CTLXX-NAME-C                     PIC S9(4) COMP-5.
                 20  CTLXX-NAME-O                     PIC X.
                 20  CTLXX-NAME-M                     PIC X.
               15  CTLXX-HEADING-A.
                 20  CTLXX-HEADING-P                  PIC X.
                 20  CTLXX-HEADING-C                  PIC S9(4) COMP-5.
                 20  CTLXX-HEADING-O                  PIC X.
                 20  CTLXX-HEADING-M                  PIC X.
               15  CTLXX-THOUSANDS-CUSTOM-A.
                 20  CTLXX-THOUSANDS-CUSTOM-P         PIC X.
                 20  CTLXX-THOUSANDS-CUSTOM-C         PIC S9(4) COMP-5.
                 20  CTLXX-THOUSANDS-CUSTOM-O         PIC X.
                 20  CTLXX-THOUSANDS-CUSTOM-M         PIC X.
               15  CTLXX-DECIMAL-CUSTOM-A.
                 20  CTLXX-DECIMAL-CUSTOM-P           PIC X.
                 20  CTLXX-DECIMAL-CUSTOM-C           PIC S9(4) COMP-5.
                 20  CTLXX-DECIMAL-CUSTOM-O           PIC X.
                 20  CTLXX-DECIMAL-CUSTOM-M           PIC X.
               15  CTLXX-DECIMAL-CHARACTER-A.
                 20  CTLXX-DECIMAL-CHARACTER-P        PIC X.
                 20  CTLXX-DECIMAL-CHARACTER-C        PIC S9(4) COMP-5.
                 20  CTLXX-DECIMAL-CHARACTER-O        PIC X.
                 20  CTLXX-DECIMAL-CHARACTER-M        PIC X.
               15  CTLXX-CURRENCY-CUSTOM-A.
                 20  CTLXX-CURRENCY-CUSTOM-P          PIC X.
                 20  CTLXX-CURRENCY-CUSTOM-C          PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-CUSTOM-O          PIC X.
                 20  CTLXX-CURRENCY-CUSTOM-M          PIC X.
               15  CTLXX-CURRENCY-TEXT-A.
                 20  CTLXX-CURRENCY-TEXT-P            PIC X.
                 20  CTLXX-CURRENCY-TEXT-C            PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-TEXT-O            PIC X.
                 20  CTLXX-CURRENCY-TEXT-M            PIC X.
               15  CTLXX-NEGATIVE-CUSTOM-A.
                 20  CTLXX-NEGATIVE-CUSTOM-P          PIC X.
                 20  CTLXX-NEGATIVE-CUSTOM-C          PIC S9(4) COMP-5.
                 20  CTLXX-NEGATIVE-CUSTOM-O          PIC X.
                 20  CTLXX-NEGATIVE-CUSTOM-M          PIC X.
               15  CTLXX-NEGATIVE-TEXT-A.
                 20  CTLXX-NEGATIVE-TEXT-P            PIC X.
                 20  CTLXX-NEGATIVE-TEXT-C            PIC S9(4) COMP-5.
                 20  CTLXX-NEGATIVE-TEXT-O            PIC X.
                 20  CTLXX-NEGATIVE-TEXT-M            PIC X.
               15  CTLXX-THOUSANDS-CHARACTER-A.
                 20  CTLXX-THOUSANDS-CHARACTER-P      PIC X.
                 20  CTLXX-THOUSANDS-CHARACTER-C      PIC S9(4) COMP-5.
                 20  CTLXX-THOUSANDS-CHARACTER-O      PIC X.
                 20  CTLXX-THOUSANDS-CHARACTER-M      PIC X.
               15  CTLXX-POSITIVE-CUSTOM-A.
                 20  CTLXX-POSITIVE-CUSTOM-P          PIC X.
                 20  CTLXX-POSITIVE-CUSTOM-C          PIC S9(4) COMP-5.
                 20  CTLXX-POSITIVE-CUSTOM-O          PIC X.
                 20  CTLXX-POSITIVE-CUSTOM-M          PIC X.
               15  CTLXX-POSITIVE-TEXT-A.
                 20  CTLXX-POSITIVE-TEXT-P            PIC X.
                 20  CTLXX-POSITIVE-TEXT-C            PIC S9(4) COMP-5.
                 20  CTLXX-POSITIVE-TEXT-O            PIC X.
                 20  CTLXX-POSITIVE-TEXT-M            PIC X.
               15  CTLXX-LOCALE-SYMBOLS-A.
                 20  CTLXX-LOCALE-SYMBOLS-P           PIC X.
                 20  CTLXX-LOCALE-SYMBOLS-C           PIC S9(4) COMP-5.
                 20  CTLXX-LOCALE-SYMBOLS-O           PIC X.
                 20  CTLXX-LOCALE-SYMBOLS-M           PIC X.
               15  CTLXX-CUSTOM-SYMBOLS-A.
                 20  CTLXX-CUSTOM-SYMBOLS-P           PIC X.
                 20  CTLXX-CUSTOM-SYMBOLS-C           PIC S9(4) COMP-5.
                 20  CTLXX-CUSTOM-SYMBOLS-O           PIC X.
                 20  CTLXX-CUSTOM-SYMBOLS-M           PIC X.
               15  CTLXX-DATE-TIME-A.
                 20  CTLXX-DATE-TIME-P                PIC X.
                 20  CTLXX-DATE-TIME-C                PIC S9(4) COMP-5.
                 20  CTLXX-DATE-TIME-O                PIC X.
                 20  CTLXX-DATE-TIME-M                PIC X.
               15  CTLXX-DATE-PICKER-A.
                 20  CTLXX-DATE-PICKER-P              PIC X.
                 20  CTLXX-DATE-PICKER-C              PIC S9(4) COMP-5.
                 20  CTLXX-DATE-PICKER-O              PIC X.
                 20  CTLXX-DATE-PICKER-M              PIC X.
               15  CTLXX-TIME-SEPARATOR-A.
                 20  CTLXX-TIME-SEPARATOR-P           PIC X.
                 20  CTLXX-TIME-SEPARATOR-C           PIC S9(4) COMP-5.
                 20  CTLXX-TIME-SEPARATOR-O           PIC X.
                 20  CTLXX-TIME-SEPARATOR-M           PIC X.
               15  CTLXX-TIME-SEPARATOR-CHAR-A.
                 20  CTLXX-TIME-SEPARATOR-CHAR-P      PIC X.
                 20  CTLXX-TIME-SEPARATOR-CHAR-C      PIC S9(4) COMP-5.
                 20  CTLXX-TIME-SEPARATOR-CHAR-O      PIC X.
                 20  CTLXX-TIME-SEPARATOR-CHAR-M      PIC X.
               15  CTLXX-DATE-SEPARATOR-A.
                 20  CTLXX-DATE-SEPARATOR-P           PIC X.
                 20  CTLXX-DATE-SEPARATOR-C           PIC S9(4) COMP-5.
                 20  CTLXX-DATE-SEPARATOR-O           PIC X.
                 20  CTLXX-DATE-SEPARATOR-M           PIC X.
               15  CTLXX-DATE-SEPARATOR-CHAR-A.
                 20  CTLXX-DATE-SEPARATOR-CHAR-P      PIC X.
                 20  CTLXX-DATE-SEPARATOR-CHAR-C      PIC S9(4) COMP-5.
                 20  CTLXX-DATE-SEPARATOR-CHAR-O      PIC X.
                 20  CTLXX-DATE-SEPARATOR-CHAR-M      PIC X.
               15  CTLXX-LOCALE-SEPARATORS-A.
                 20  CTLXX-LOCALE-SEPARATORS-P        PIC X.
                 20  CTLXX-LOCALE-SEPARATORS-C        PIC S9(4) COMP-5.
                 20  CTLXX-LOCALE-SEPARATORS-O        PIC X.
                 20  CTLXX-LOCALE-SEPARATORS-M        PIC X.
               15  CTLXX-LONG-DATE-A.
                 20  CTLXX-LONG-DATE-P                PIC X.
                 20  CTLXX-LONG-DATE-C                PIC S9(4) COMP-5.
                 20  CTLXX-LONG-DATE-O                PIC X.
                 20  CTLXX-LONG-DATE-M                PIC X.
               15  CTLXX-NUMERIC-DATE-A.
                 20  CTLXX-NUMERIC-DATE-P             PIC X.
                 20  CTLXX-NUMERIC-DATE-C             PIC S9(4) COMP-5.
                 20  CTLXX-NUMERIC-DATE-O             PIC X.
                 20  CTLXX-NUMERIC-DATE-M             PIC X.
               15  CTLXX-24-HOUR-A.
                 20  CTLXX-24-HOUR-P                  PIC X.
                 20  CTLXX-24-HOUR-C                  PIC S9(4) COMP-5.
                 20  CTLXX-24-HOUR-O                  PIC X.
                 20  CTLXX-24-HOUR-M                  PIC X.
               15  CTLXX-AM-PM-A.
                 20  CTLXX-AM-PM-P                    PIC X.
                 20  CTLXX-AM-PM-C                    PIC S9(4) COMP-5.
                 20  CTLXX-AM-PM-O                    PIC X.
                 20  CTLXX-AM-PM-M                    PIC X.
               15  CTLXX-HHMM-A.
                 20  CTLXX-HHMM-P                     PIC X.
                 20  CTLXX-HHMM-C                     PIC S9(4) COMP-5.
                 20  CTLXX-HHMM-O                     PIC X.
                 20  CTLXX-HHMM-M                     PIC X.
               15  CTLXX-HHMMSS-A.
                 20  CTLXX-HHMMSS-P                   PIC X.
                 20  CTLXX-HHMMSS-C                   PIC S9(4) COMP-5.
                 20  CTLXX-HHMMSS-O                   PIC X.
                 20  CTLXX-HHMMSS-M                   PIC X.
               15  CTLXX-MMDDYY-A.
                 20  CTLXX-MMDDYY-P                   PIC X.
                 20  CTLXX-MMDDYY-C                   PIC S9(4) COMP-5.
                 20  CTLXX-MMDDYY-O                   PIC X.
                 20  CTLXX-MMDDYY-M                   PIC X.
               15  CTLXX-MMDDCCYY-A.
                 20  CTLXX-MMDDCCYY-P                 PIC X.
                 20  CTLXX-MMDDCCYY-C                 PIC S9(4) COMP-5.
                 20  CTLXX-MMDDCCYY-O                 PIC X.
                 20  CTLXX-MMDDCCYY-M                 PIC X.
               15  CTLXX-YYMMDD-A.
                 20  CTLXX-YYMMDD-P                   PIC X.
                 20  CTLXX-YYMMDD-C                   PIC S9(4) COMP-5.
                 20  CTLXX-YYMMDD-O                   PIC X.
                 20  CTLXX-YYMMDD-M                   PIC X.
               15  CTLXX-CCYYMMDD-A.
                 20  CTLXX-CCYYMMDD-P                 PIC X.
                 20  CTLXX-CCYYMMDD-C                 PIC S9(4) COMP-5.
                 20  CTLXX-CCYYMMDD-O                 PIC X.
                 20  CTLXX-CCYYMMDD-M                 PIC X.
               15  CTLXX-DDMMCCYY-A.
                 20  CTLXX-DDMMCCYY-P                 PIC X.
                 20  CTLXX-DDMMCCYY-C                 PIC S9(4) COMP-5.
                 20  CTLXX-DDMMCCYY-O                 PIC X.
                 20  CTLXX-DDMMCCYY-M                 PIC X.
               15  CTLXX-DDMMYY-A.
                 20  CTLXX-DDMMYY-P                   PIC X.
                 20  CTLXX-DDMMYY-C                   PIC S9(4) COMP-5.
                 20  CTLXX-DDMMYY-O                   PIC X.
                 20  CTLXX-DDMMYY-M                   PIC X.
               15  CTLXX-DATE-FIELD-A.
                 20  CTLXX-DATE-FIELD-P               PIC X.
                 20  CTLXX-DATE-FIELD-C               PIC S9(4) COMP-5.
                 20  CTLXX-DATE-FIELD-O               PIC X.
                 20  CTLXX-DATE-FIELD-M               PIC X.
               15  CTLXX-TIME-FIELD-A.
                 20  CTLXX-TIME-FIELD-P               PIC X.
                 20  CTLXX-TIME-FIELD-C               PIC S9(4) COMP-5.
                 20  CTLXX-TIME-FIELD-O               PIC X.
                 20  CTLXX-TIME-FIELD-M               PIC X.
               15  CTLXX-WINDOWS-TIME-A.
                 20  CTLXX-WINDOWS-TIME-P             PIC X.
                 20  CTLXX-WINDOWS-TIME-C             PIC S9(4) COMP-5.
                 20  CTLXX-WINDOWS-TIME-O             PIC X.
                 20  CTLXX-WINDOWS-TIME-M             PIC X.
               15  CTLXX-DATE-BLANK-A.
                 20  CTLXX-DATE-BLANK-P               PIC X.
                 20  CTLXX-DATE-BLANK-C               PIC S9(4) COMP-5.
                 20  CTLXX-DATE-BLANK-O               PIC X.
                 20  CTLXX-DATE-BLANK-M               PIC X.
               15  CTLXX-CURRENCY-A.
                 20  CTLXX-CURRENCY-P                 PIC X.
                 20  CTLXX-CURRENCY-C                 PIC S9(4) COMP-5.
                 20  CTLXX-CURRENCY-O                 PIC X.
                 20  CTLXX-CURRENCY-M                 PIC X.
               15  CTLXX-NO-SYMBOL-A.
                 20  CTLXX-NO-SYMBOL-P                PIC X.
                 20  CTLXX-NO-SYMBOL-C                PIC S9(4) COMP-5.
                 20  CTLXX-NO-SYMBOL-O                PIC X.
                 20  CTLXX-NO-SYMBOL-M                PIC X.
               15  CTLXX-PERCENT-A.
                 20  CTLXX-PERCENT-P                  PIC X.
                 20  CTLXX-PERCENT-C                  PIC S9(4) COMP-5.
                 20  CTLXX-PERCENT-O                  PIC X.
                 20  CTLXX-PERCENT-M                  PIC X.
               15  CTLXX-TIME-PICKER-A.
                 20  CTLXX-TIME-PICKER-P              PIC X.
                 20  CTLXX-TIME-PICKER-C              PIC S9(4) COMP-5.
                 20  CTLXX-TIME-PICKER-O              PIC X.
                 20  CTLXX-TIME-PICKER-M              PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTLXX-ATTRIBUTE-TABLE.
               15  PQVCTLXX-ATTRIBUTE-BLOCK
                                       OCCURS 93 INDEXED PQVCTLXX-IDX.
                 20  PQVCTLXX-FIELD-PAINT             PIC X.
                 20  PQVCTLXX-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTLXX-FIELD-OPTION            PIC X.
                 20  PQVCTLXX-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVCTLXX-MENU-SWITCHES VALUE SPACE.
               15  PQVCTLXX-DIS-TEST                  PIC X.
                 88  PQVCTLXX-TEST-DISABLED           VALUE 'Y'.
                 88  PQVCTLXX-TEST-ENABLED            VALUE ' '.
                 88  PQVCTLXX-TEST-FOCUSED            VALUE 'F'.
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
             10  PQVCTLXX-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Field Properties'.
               15  M--TEST                           PIC X(4) VALUE
              'Test'.
               15  C--CTL-0004                       PIC X(27) VALUE
              'Type of data in this column'.
               15  C--CTLXX-NUMERIC                  PIC X(7) VALUE
              'Numeric'.
               15  C--CTLXX-SYMBOLIC                 PIC X(16) VALUE
              'Symbolic-numeric'.
               15  C--CTLXX-NON-NUMERIC              PIC X(11) VALUE
              'Non-numeric'.
               15  C--CTLXX-HEXADECIMAL              PIC X(11) VALUE
              'Hexadecimal'.
               15  C--CTLXX-DATE-TIME                PIC X(9) VALUE
              'Date/Time'.
               15  C--CTL-0016                       PIC X(17) VALUE
              'Generated PICTURE'.
               15  C--CTL-0018                       PIC X(29) VALUE
              'Position content horizontally'.
               15  C--CTLXX-LEFT                     PIC X(12) VALUE
              'Left justify'.
               15  C--CTLXX-CENTER                   PIC X(6) VALUE
              'Center'.
               15  C--CTLXX-RIGHT                    PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0022                       PIC X(143) VALUE
              'Enter the specifications for this element of your cont' &
              'ol. Controls with multiple columns will go thru this p' &
              'rocedure once for each such column.'.
               15  C--CTL-0023                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL-0024                       PIC X(19) VALUE
              'Characters accepted'.
               15  C--CTLXX-ANY                      PIC X(13) VALUE
              'Any character'.
               15  C--CTLXX-ALPHABETIC               PIC X(15) VALUE
              'Alphabetic only'.
               15  C--CTLXX-ALPHANUMERIC             PIC X(17) VALUE
              'Alphanumeric only'.
               15  C--CTLXX-DIGITS                   PIC X(12) VALUE
              'Numeric only'.
               15  C--CTL-0029                       PIC X(16) VALUE
              'Upper/Lower case'.
               15  C--CTLXX-MIXED                    PIC X(10) VALUE
              'Mixed case'.
               15  C--CTLXX-LOWER                    PIC X(15) VALUE
              'Force lowercase'.
               15  C--CTLXX-UPPER                    PIC X(15) VALUE
              'Force UPPERCASE'.
               15  C--CTLXX-FIRST-UPPER              PIC X(20) VALUE
              'First Char Uppercase'.
               15  C--CTL-0034                       PIC X(19) VALUE
              'Thousand separators'.
               15  C--CTLXX-THOUSANDS-INTEGER        PIC X(22) VALUE
              'Use in integer portion'.
               15  C--CTLXX-THOUSANDS-DECIMAL        PIC X(22) VALUE
              'Use in decimal portion'.
               15  C--CTL-0037                       PIC X(18) VALUE
              'Fix/Float decimal:'.
               15  C--CTLXX-FLOAT                    PIC X(27) VALUE
              'Float: 123=123.0 (Standard)'.
               15  C--CTLXX-FIXED                    PIC X(15) VALUE
              'Fixed: 123=1.23'.
               15  C--CTL-0040                       PIC X(16) VALUE
              'Zero suppression'.
               15  C--CTLXX-ZERO-STANDARD            PIC X(31) VALUE
              'Show 0 if < 1:  0.99 (Standard)'.
               15  C--CTLXX-ZERO-LEADING             PIC X(18) VALUE
              'Suppress leading 0'.
               15  C--CTLXX-ZERO-ALL                 PIC X(23) VALUE
              'All leading 0:  0000.99'.
               15  C--CTLXX-ZERO-STARS               PIC X(22) VALUE
              'Replace leading 0 by *'.
               15  C--CTLXX-TRAILING-ZERO            PIC X(19) VALUE
              'Suppress trailing 0'.
               15  C--CTLXX-BLANK-ZERO               PIC X(22) VALUE
              'Field is blank if zero'.
               15  C--CTL-0047                       PIC X(18) VALUE
              'Sign style and use'.
               15  C--CTLXX-SHOW-NEGATIVE            PIC X(26) VALUE
              'Show if negative (default)'.
               15  C--CTLXX-SHOW-POSITIVE            PIC X(22) VALUE
              'Show if positive value'.
               15  C--CTL-0050                       PIC X(22) VALUE
              'Sign type and location'.
               15  C--CTLXX-SIGN-LEADING             PIC X(15) VALUE
              'Sign is leading'.
               15  C--CTLXX-SIGN-TRAILING            PIC X(16) VALUE
              'Sign is trailing'.
               15  C--CTLXX-SIGN-PARENS              PIC X(23) VALUE
              'Negative is parens  ( )'.
               15  C--CTLXX-SIGN-SPACE               PIC X(39) VALUE
              'Sign is separated from value by a space'.
               15  C--CTL-0055                       PIC X(17) VALUE
              'Currency/Percent:'.
               15  C--CTLXX-NO-SYMBOL                PIC X(13) VALUE
              'Use No Symbol'.
               15  C--CTLXX-CURRENCY                 PIC X(19) VALUE
              'Use Currency Symbol'.
               15  C--CTLXX-PERCENT                  PIC X(18) VALUE
              'Use Percent Symbol'.
               15  C--CTLXX-CURRENCY-SPACE           PIC X(17) VALUE
              'Separate by space'.
               15  C--CTLXX-CURRENCY-PREFIX          PIC X(25) VALUE
              'Currency is prefix: $1.00'.
               15  C--CTLXX-CURRENCY-SUFFIX          PIC X(25) VALUE
              'Currency is suffix: 1.00$'.
               15  C--CTLXX-SIGN-PRECEDES            PIC X(21) VALUE
              'Sign precedes: -$1.00'.
               15  C--CTLXX-SIGN-FOLLOWS             PIC X(24) VALUE
              'Sign follows:     $-1.00'.
               15  C--CTL-0064                       PIC X(14) VALUE
              'Custom symbols'.
               15  C--CTLXX-LOCALE-SYMBOLS           PIC X(33) VALUE
              'Use symbols for locale (standard)'.
               15  C--CTLXX-CUSTOM-SYMBOLS           PIC X(19) VALUE
              'Use custom symbols:'.
               15  C--CTL-0067                       PIC X(23) VALUE
              'Use custom symbols for:'.
               15  C--CTLXX-THOUSANDS-CUSTOM         PIC X(19) VALUE
              'Thousands separator'.
               15  C--CTLXX-DECIMAL-CUSTOM           PIC X(17) VALUE
              'Decimal separator'.
               15  C--CTL-0072                       PIC X(23) VALUE
              'Use custom symbols for:'.
               15  C--CTLXX-CURRENCY-CUSTOM          PIC X(15) VALUE
              'Currency symbol'.
               15  C--CTLXX-NEGATIVE-CUSTOM          PIC X(13) VALUE
              'Negative sign'.
               15  C--CTLXX-POSITIVE-CUSTOM          PIC X(13) VALUE
              'Positive sign'.
               15  C--CTL-0079                       PIC X(19) VALUE
              'Test your mask here'.
               15  C--CTL-0080                       PIC X(46) VALUE
              'Character in the mask used as a data indicator'.
               15  C--CTL-0082                       PIC X(12) VALUE
              'Mask pattern'.
               15  C--CTLXX-NO-LEADING               PIC X(27) VALUE
              'Suppress leading insertions'.
               15  C--CTLXX-NO-TRAILING              PIC X(28) VALUE
              'Suppress trailing insertions'.
               15  C--CTLXX-NO-LEFT-BLANKS           PIC X(47) VALUE
              'Suppress Blank/Zeros segments at left (leading)'.
               15  C--CTLXX-NO-RIGHT-BLANKS          PIC X(48) VALUE
              'Suppress Blank/Zero segments at right (trailing)'.
               15  C--CTL-0088                       PIC X(4) VALUE
              'Data'.
               15  C--CTL-0090                       PIC X(7) VALUE
              'Display'.
               15  C--CTL-0092                       PIC X(4) VALUE
              'Test'.
               15  C--CTL-0093                       PIC X(113) VALUE
              'The character you use for a data indicator can not be ' &
              'used as an insertion character but may appear in user ' &
              'data.'.
               15  C--CTL-0094                       PIC X(23) VALUE
              'COBOL (internal) format'.
               15  C--CTLXX-LOCALE-SEPARATORS        PIC X(31) VALUE
              'Use locale date/time separators'.
               15  C--CTLXX-DATE-SEPARATOR           PIC X(21) VALUE
              'Custom date separator'.
               15  C--CTLXX-TIME-SEPARATOR           PIC X(21) VALUE
              'Custom time separator'.
               15  C--CTLXX-DATE-FIELD               PIC X(10) VALUE
              'Date field'.
               15  C--CTLXX-TIME-FIELD               PIC X(10) VALUE
              'Time field'.
               15  C--CTLXX-CCYYMMDD                 PIC X(8) VALUE
              'CCYYMMDD'.
               15  C--CTLXX-YYMMDD                   PIC X(6) VALUE
              'YYMMDD'.
               15  C--CTLXX-MMDDCCYY                 PIC X(8) VALUE
              'MMDDCCYY'.
               15  C--CTLXX-MMDDYY                   PIC X(6) VALUE
              'MMDDYY'.
               15  C--CTLXX-DDMMCCYY                 PIC X(8) VALUE
              'DDMMCCYY'.
               15  C--CTLXX-DDMMYY                   PIC X(6) VALUE
              'DDMMYY'.
               15  C--CTLXX-HHMMSS                   PIC X(14) VALUE
              'HHMMSS  (24Hr)'.
               15  C--CTLXX-HHMM                     PIC X(13) VALUE
              'HHMM   (24Hr)'.
               15  C--CTL-0110                       PIC X(141) VALUE
              'When Date/Time Picker is NOT used you will get a regul' &
              'ar date/time display with elements in the standard ord' &
              'er for your locale, with masking.'.
               15  C--CTL-0111                       PIC X(23) VALUE
              'Display (output) format'.
               15  C--CTLXX-DATE-PICKER              PIC X(15) VALUE
              'Use Date Picker'.
               15  C--CTLXX-NUMERIC-DATE             PIC X(25) VALUE
              'Numeric format (99/99/99)'.
               15  C--CTLXX-LONG-DATE                PIC X(24) VALUE
              'Friday, January 27, 2000'.
               15  C--CTLXX-DATE-BLANK               PIC X(20) VALUE
              'Date Blank when Zero'.
               15  C--CTLXX-TIME-PICKER              PIC X(15) VALUE
              'Use Time Picker'.
               15  C--CTLXX-AM-PM                    PIC X(5) VALUE
              'AM/PM'.
               15  C--CTLXX-WINDOWS-TIME             PIC X(20) VALUE
              'Use Windows settings'.
               15  C--CTLXX-24-HOUR                  PIC X(5) VALUE
              '24Hr.'.
               15  H--CTLXX-NUMERIC                  PIC X(30) VALUE
              'Quantities, Money, Counts etc.'.
               15  H--CTLXX-DATA-INDICATOR           PIC X(61) VALUE
              'Anything other than this character is an insertion cha' &
              'racter.'.
               15  H--CTLXX-PATTERN                  PIC X(40) VALUE
              'Examples: (999) 999-9999    HHxxMMxxSSxx'.
               15  H--CTLXX-NO-LEADING               PIC X(62) VALUE
              'Suppress leading insertions when numeric data not long' &
              ' enougn.'.
               15  H--CTLXX-NO-TRAILING              PIC X(65) VALUE
              'Suppress Trailing Insertions when Character data not l' &
              'ong enough.'.
               15  H--CTLXX-NO-LEFT-BLANKS           PIC X(78) VALUE
              'Example: Mask (999) 999-9999 does not show leading (99' &
              '9) with 7 bytes of data.'.
               15  H--CTLXX-NO-RIGHT-BLANKS          PIC X(71) VALUE
              'Example: Mask 99999-9999 (zip code) Shows 56649 when d' &
              'ata is 566490000.'.
               15  H--CTLXX-TEST-DATA                PIC X(51) VALUE
              'Enter test data here (must be valid for field type)'.
               15  H--CTLXX-SYMBOLIC                 PIC X(50) VALUE
              'Phone numbers, Zip Codes, SSNs, etc. Integer Only.'.
               15  H--CTLXX-NAME                     PIC X(48) VALUE
              'Data-name (and prefix) must not exceed 30 bytes.'.
               15  H--CTLXX-DATE-PICKER              PIC X(48) VALUE
              'Date Picker only vailable for 8 byte date fields'.
               15  H--CTLXX-TIME-PICKER              PIC X(48) VALUE
              'Date Picker only vailable for 8 byte date fields'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(11) VALUE
              'Non-Numeric'.
               15  P--PAGE-03                        PIC X(7) VALUE
              'Numeric'.
               15  P--PAGE-04                        PIC X(14) VALUE
              'Signs/Currency'.
               15  P--PAGE-05                        PIC X(14) VALUE
              'Custom Symbols'.
               15  P--PAGE-06                        PIC X(7) VALUE
              'Masking'.
               15  P--PAGE-07                        PIC X(9) VALUE
              'Date/Time'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTLXX-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTLXX-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTLXX-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTLXX-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTLXX-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTLXX-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTLXX-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF421F0000191200000500C20D0000010000005601000089BC0D' &
            X'00008A020000AE0381B70382880222C232010000380100003E0100' &
            X'00440100000E0400003C06000066060000660600006C0600006C'.
           05  FILLER                                PIC X(80) VALUE
            X'060000231F00003F1F00000F1F00003F1F0000401F0000401F0000' &
            X'401F2E810103818F038B0100070077005D000100010781DE0381DE' &
            X'0B8514010000AF1781012F87401F000001000103831000110381'.
           05  FILLER                                PIC X(80) VALUE
            X'0413811503831B00300383070037038310004703830B005203830B' &
            X'005D03810925816603811107817703831D009403830C00A0038306' &
            X'00A603830D00B303FF8F00420100001000520100001300650100'.
           05  FILLER                                PIC X(80) VALUE
            X'000D00720100000F00810100001100920100000C009E0100001000' &
            X'AE0100000A00B80100000F00C70100000F00D60100001400EA0100' &
            X'001300FD01000016001302000016002902000012003B0200001B'.
           05  FILLER                                PIC X(80) VALUE
            X'00560200000F00650200001000750200001F00940200001200A602' &
            X'000017FF00BD0200001600D30200001300E60200001600FC020000' &
            X'12000E0300001A002803000016003E0300001600540300000F00'.
           05  FILLER                                PIC X(80) VALUE
            X'6303000010007303000017008A0300002700B10300001100C20300' &
            X'000D00CF0300001300E20300001200F40300001100050400001900' &
            X'1E04000019003704000015004C0400001800640400000E009772'.
           05  FILLER                                PIC X(80) VALUE
            X'0400002100930400001300A60400001700BD040000130785D00400' &
            X'0011078BE10400001700F80400000F0785070500000D0785140500' &
            X'000D078B210500001300340500002E0785620500000C079D6E05'.
           05  FILLER                                PIC X(80) VALUE
            X'00001B00890500001C00A50500002F00D405000030000406000004' &
            X'07850806000007079D0F0600000400130600007100840600001700' &
            X'9B0600001F00BA060000150785CF0600001507FFE40600000A00'.
           05  FILLER                                PIC X(80) VALUE
            X'EE0600000A00F806000008000007000006000607000008000E0700' &
            X'0006001407000008001C0700000600220700000E00300700000D00' &
            X'3D0700008D00CA0700001700E10700000F00F007000019000908'.
           05  FILLER                                PIC X(80) VALUE
            X'00001800210800001400350800000F004408000005004908000014' &
            X'005D0800000500620800001E00007F76A9800800003D00BD080000' &
            X'2800E50800003E00230900004100640900004E00B20900004700'.
           05  FILLER                                PIC X(80) VALUE
            X'F90900003307852C0A00003207855E0A00003055858E0A0000307F' &
            X'12AFBE0A00003000EE0A00000700F50A00000B00000B0000070007' &
            X'0B00000E00150B00000E00230B000007002A0B00000907830100'.
           05  FILLER                                PIC X(80) VALUE
            X'010581EF038314003603810403810203815803810C038481088050' &
            X'0D8541000100010581C7038314003403816003810203815803810C' &
            X'0384800880500D8541000100010581DB03831400350381600381'.
           05  FILLER                                PIC X(80) VALUE
            X'0F03815803810C0384880081500D8541000A00010F810203811C03' &
            X'816C0381400384070001500F830400010581010383010001038106' &
            X'03812503816403810A0384090003500B87400041000400010581'.
           05  FILLER                                PIC X(80) VALUE
            X'C6038301003303810603812F03816403810A0384090001500B8740' &
            X'004100040001058102038301000203810603813903816403810A03' &
            X'84090001500B8740004100040001058103038301000303810603'.
           05  FILLER                                PIC X(80) VALUE
            X'814303816403810A0384090001500B874000410004000105873C01' &
            X'000001004303810603814D03816403810A0384090001500B874000' &
            X'410001000105811703830F000803817403811F03813C03810C03'.
           05  FILLER                                PIC X(80) VALUE
            X'84800880500D85410001000105810403830200040381B403811F03' &
            X'811403810C0384820081500B878000000101000105812603830F00' &
            X'0903817403812C03813C03810C0384800880500D854100010001'.
           05  FILLER                                PIC X(80) VALUE
            X'05810603830200050381B403812C03811403810C0384820081500B' &
            X'878000000101000105810D03830A000703817403813903813C0381' &
            X'0C0384800880500D85410001000105810803830500060381B403'.
           05  FILLER                                PIC X(80) VALUE
            X'813903811E03810C0384820081500B87800000010700010F817403' &
            X'8148038146038108058201500F8301000105815203831200270381' &
            X'7403815103815003810C0384800880500D8541000A00010F8102'.
           05  FILLER                                PIC X(80) VALUE
            X'03815E0381E20381160384070001500F8304000105816403830100' &
            X'2803810603816703814603810A0384090003500D85410004000105' &
            X'8165038301002903815003816703814603810A0384090001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'854100040001058166038301002A03819A03816703814603810A03' &
            X'84090001500D8541000700010F81020381760381E2038110058201' &
            X'500F830A00020F81020781E20381650384070001500F830A0002'.
           05  FILLER                                PIC X(80) VALUE
            X'0F810603810903816A0381580384070001500F8304000205813503' &
            X'8301000A03810A03811403816203810A0384090003500D85410004' &
            X'0002058136038301000B03810A03812103816203810A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D854100040002058137038301000C03810A03812E03816203' &
            X'810A0384090001500D854100040002058138038301000D03810A03' &
            X'813B03816203810A0384090001500D8541000A00020F81740381'.
           05  FILLER                                PIC X(80) VALUE
            X'0903816C0381580384070001500F83040002058139038301000E03' &
            X'817803811403816403810A0384090003500D85410004000205813A' &
            X'038301000F03817803812103816403810A0384090001500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'0004000205813B038301001003817803812E03816403810A038409' &
            X'0001500D85410004000205813C038301001103817803813B038164' &
            X'03810A0384090001500D8541000A00030F810207816E03812303'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F830200030581440383010019038106038109038166' &
            X'03810A0384030001500D8541000200030581410383010016038106' &
            X'03811403816603810A0384030001500D8541000A00030F817407'.
           05  FILLER                                PIC X(80) VALUE
            X'81700381230384070001500F83040003058145038301001A038178' &
            X'03810903816803810A0384090003500D8541000400030581460383' &
            X'01001B03817803811403816803810A0384090001500D8541000A'.
           05  FILLER                                PIC X(80) VALUE
            X'00030F81020381250381E203814A0384070001500F830400030581' &
            X'3D038301001203810603812E03819603810A0384090003500D8541' &
            X'0004000305813E038301001303810603813903819603810A0384'.
           05  FILLER                                PIC X(80) VALUE
            X'090001500D85410004000305813F03830100140381060381440381' &
            X'9603810A0384090001500D85410004000305814003830100150381' &
            X'0603814F03819603810A0384090001500D854100020003058142'.
           05  FILLER                                PIC X(80) VALUE
            X'038301001703810603815A03816803810A0384030001500D854100' &
            X'020003058143038301001803817203815A03816E03810A03840300' &
            X'01500D8541000A00040F81020781700381790384070001500F83'.
           05  FILLER                                PIC X(80) VALUE
            X'02000405814F038301002403810603810903816803810A03840300' &
            X'01500B878000410002000405815003830100250381060381140381' &
            X'6803810A0384030001500B87800041000A00040F810603811F03'.
           05  FILLER                                PIC X(80) VALUE
            X'81680381350384070001500F83040004058147038301001C03810A' &
            X'03812803816003810A0384090003500D8541000400040581480383' &
            X'01001D03810A03813403816003810A0384090001500D85410004'.
           05  FILLER                                PIC X(80) VALUE
            X'0004058149038301001E03810A03813F03816003810A0384090001' &
            X'500D85410002000405815103830100260381060381580381680381' &
            X'120384032001500D8541000A00040F817607816E038179038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F8304000405875401000001005B03817A03810903816603' &
            X'810A0384090003500B874000410004000405875301000001005A03' &
            X'817A03811403816603810A0384090001500B8740004100040004'.
           05  FILLER                                PIC X(80) VALUE
            X'05875501000001005C03817A03811F03816603810A038409000150' &
            X'0B874000410002000405814E038301002303817A03812C03816603' &
            X'810A0384030001500D85410004000405814A038301001F03817A'.
           05  FILLER                                PIC X(80) VALUE
            X'03813903816603810A0384090003500D85410004000405814B0383' &
            X'01002003817A03814403816603810A0384090001500D8541000400' &
            X'0405814C038301002103817A03815303816603810A0384090003'.
           05  FILLER                                PIC X(80) VALUE
            X'500D85410004000405814D038301002203817A03815E0381660381' &
            X'0A0384090001500D8541000A00050F81020781E203817903840700' &
            X'01500F8304000505873A01000001004103810603810903819603'.
           05  FILLER                                PIC X(80) VALUE
            X'810A0384090003500B874000410004000505873B01000001004203' &
            X'810603811403819603810A0384090001500B87400041000A00050F' &
            X'81060381210381DA03811C0384070001500F8302000505870301'.
           05  FILLER                                PIC X(80) VALUE
            X'000001003703810A03812C03815003810A0384030001500B878000' &
            X'410001000505872801000001003E03815C03812A03810E03810C03' &
            X'84800081500D8541000200050587040100000100380381740381'.
           05  FILLER                                PIC X(80) VALUE
            X'2C03814C03810A0384030001500B87800041000100050587050100' &
            X'000100390381C203812A03810E03810C0384800081500D8541000A' &
            X'00050F81060381400381DA0381350384070001500F8302000505'.
           05  FILLER                                PIC X(80) VALUE
            X'870601000001003A03810A03814B03815003810A0384030001500B' &
            X'878000410001000505870701000010003B03815C03814A03814803' &
            X'810C0384800081500D85410002000505871701000001003C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A03815803815003810A0384030001500B87800041000100050587' &
            X'1801000010003D03815C03815603814803810C0384800081500D85' &
            X'410002000505872901000001003F03810A03816503815003810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384030001500B878000410001000505872A01000010004003815C' &
            X'03816303814803810C0384800081500D8541000A00060F81020781' &
            X'E20381810384070001500F830700060F810603810B0381AA0381'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F83010006058167038301002B0381B403810903810E' &
            X'03810C0384800081500B87800041000700060F810603811A038132' &
            X'038108058201500F8301000605816803831E002C03813C038118'.
           05  FILLER                                PIC X(80) VALUE
            X'03818203810C0384800081500B8780004100020006058186038301' &
            X'002D03810603812703816C03810A0384030001500B878000410002' &
            X'0006058187038301002E03817403812703816C03810A03840300'.
           05  FILLER                                PIC X(80) VALUE
            X'01500B8780004100020006058188038301002F0381060381320381' &
            X'DA03810A0384030001500B87800041000200060581890383010030' &
            X'03810603813D0381DA03810A0384030001500B87800041000700'.
           05  FILLER                                PIC X(80) VALUE
            X'060F810603814B038118038108058201500F8301000605818A0383' &
            X'1E003103812803814A03818203810C0384800081500B8780004100' &
            X'0700060F810603815A03811E038108058201500F830100060581'.
           05  FILLER                                PIC X(80) VALUE
            X'A803831E003203812803815803818203810C0384800880500D8541' &
            X'000800060D830100B203815703812E03810E058201500F83070006' &
            X'0F81060381690381DA038110058201500F830A00070F81020781'.
           05  FILLER                                PIC X(80) VALUE
            X'700381810384070001500F83020007058742010000010049038106' &
            X'03810703816803810A0384030001500B8780004100020007058740' &
            X'01000001004703810603811103815403810A0384030001500B87'.
           05  FILLER                                PIC X(80) VALUE
            X'8000410001000705874101000001004803815C03811103810E0381' &
            X'0B0384800081500D85410002000705873E01000001004503810603' &
            X'811C03815403810A0384030001500B878000410001000705873F'.
           05  FILLER                                PIC X(80) VALUE
            X'01000001004603815C03811B03810E03810B0384800081500D8541' &
            X'0002000705874F01000001005603810603812703813203810A0384' &
            X'030001500B878000410002000705875001000001005703813A03'.
           05  FILLER                                PIC X(80) VALUE
            X'812703813203810A0384030001500B878000410004000705874C01' &
            X'000001005303810603813203813203810A0384090003500B874000' &
            X'410004000705874B01000001005203813A03813203813203810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384090001500B874000410004000705874A010000010051038106' &
            X'03813C03813203810A0384090001500B8740004100040007058749' &
            X'01000001005003813A03813C03813203810A0384090001500B87'.
           05  FILLER                                PIC X(80) VALUE
            X'4000410004000705874D0100000100540381060381460381320381' &
            X'0A0384090001500B874000410004000705874E0100000100550381' &
            X'3A03814603813203810A0384090001500B874000410004000705'.
           05  FILLER                                PIC X(80) VALUE
            X'874801000001004F03810603815303816803810A0384090003500D' &
            X'85410004000705874701000001004E03810603815D03816803810A' &
            X'0384090001500D8541000700070F810603816903816803811605'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F830A00070F817607816E0381810384070001500F830200' &
            X'0705873D01000001004403817A03810703816603810A0384030001' &
            X'500B878000410004000705874401000001004B03817A03811103'.
           05  FILLER                                PIC X(80) VALUE
            X'816603810A0384090003500D85410004000705874301000001004A' &
            X'03817A03811C03816603810A0384090001500D8541000200070587' &
            X'5201000001005903817A03812703816603810A0384030001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'85410002000705875601000001005D03817A03813403816603810A' &
            X'0384030001500B878000410004000705874601000001004D03817A' &
            X'03813E03816603810A0384090003500D85410004000705875101'.
           05  FILLER                                PIC X(73) VALUE
            X'000001005803817A03814803816603810A0384090001500D854100' &
            X'04000705874501000001004C03817A03815203816603810A038409' &
            X'0001500D8541003831090D8289021E83200000'.

      *                          : Unused but still required in call.  *
       01  PQVCTLXX-3.
           05  FILLER                         PIC X.


       01  PQVCTLXX-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTLXX-NUMERIC                  PIC 9 VALUE 0.
               88 CTLXX-NUMERIC-ON  VALUE 1.
               88 CTLXX-NUMERIC-OFF VALUE 0.

           05  CTLXX-NON-NUMERIC              PIC 9 VALUE 0.
               88 CTLXX-NON-NUMERIC-ON  VALUE 1.
               88 CTLXX-NON-NUMERIC-OFF VALUE 0.

           05  CTLXX-HEXADECIMAL              PIC 9 VALUE 0.
               88 CTLXX-HEXADECIMAL-ON  VALUE 1.
               88 CTLXX-HEXADECIMAL-OFF VALUE 0.
           05  CTLXX-INTEGER                  PIC 9(2) VALUE ZERO.
           05  CTLXX-DECIMALS                 PIC 9(2) VALUE ZERO.
           05  CTLXX-BYTES                    PIC 9(5) VALUE ZERO.
           05  CTLXX-BYTES-CAPTION            PIC X(10) VALUE SPACE.
           05  CTLXX-INTEGER-CAPTION          PIC X(15) VALUE SPACE.
           05  CTLXX-DECIMAL-CAPTION          PIC X(15) VALUE SPACE.

           05  CTLXX-ANY                      PIC 9 VALUE 0.
               88 CTLXX-ANY-ON  VALUE 1.
               88 CTLXX-ANY-OFF VALUE 0.

           05  CTLXX-ALPHABETIC               PIC 9 VALUE 0.
               88 CTLXX-ALPHABETIC-ON  VALUE 1.
               88 CTLXX-ALPHABETIC-OFF VALUE 0.

           05  CTLXX-ALPHANUMERIC             PIC 9 VALUE 0.
               88 CTLXX-ALPHANUMERIC-ON  VALUE 1.
               88 CTLXX-ALPHANUMERIC-OFF VALUE 0.

           05  CTLXX-DIGITS                   PIC 9 VALUE 0.
               88 CTLXX-DIGITS-ON  VALUE 1.
               88 CTLXX-DIGITS-OFF VALUE 0.

           05  CTLXX-MIXED                    PIC 9 VALUE 0.
               88 CTLXX-MIXED-ON  VALUE 1.
               88 CTLXX-MIXED-OFF VALUE 0.

           05  CTLXX-LOWER                    PIC 9 VALUE 0.
               88 CTLXX-LOWER-ON  VALUE 1.
               88 CTLXX-LOWER-OFF VALUE 0.

           05  CTLXX-UPPER                    PIC 9 VALUE 0.
               88 CTLXX-UPPER-ON  VALUE 1.
               88 CTLXX-UPPER-OFF VALUE 0.

           05  CTLXX-FIRST-UPPER              PIC 9 VALUE 0.
               88 CTLXX-FIRST-UPPER-ON  VALUE 1.
               88 CTLXX-FIRST-UPPER-OFF VALUE 0.

           05  CTLXX-ZERO-STANDARD            PIC 9 VALUE 0.
               88 CTLXX-ZERO-STANDARD-ON  VALUE 1.
               88 CTLXX-ZERO-STANDARD-OFF VALUE 0.

           05  CTLXX-ZERO-LEADING             PIC 9 VALUE 0.
               88 CTLXX-ZERO-LEADING-ON  VALUE 1.
               88 CTLXX-ZERO-LEADING-OFF VALUE 0.

           05  CTLXX-ZERO-ALL                 PIC 9 VALUE 0.
               88 CTLXX-ZERO-ALL-ON  VALUE 1.
               88 CTLXX-ZERO-ALL-OFF VALUE 0.

           05  CTLXX-ZERO-STARS               PIC 9 VALUE 0.
               88 CTLXX-ZERO-STARS-ON  VALUE 1.
               88 CTLXX-ZERO-STARS-OFF VALUE 0.

           05  CTLXX-THOUSANDS-DECIMAL        PIC 9 VALUE 0.
               88 CTLXX-THOUSANDS-DECIMAL-ON  VALUE 1.
               88 CTLXX-THOUSANDS-DECIMAL-OFF VALUE 0.

           05  CTLXX-TRAILING-ZERO            PIC 9 VALUE 0.
               88 CTLXX-TRAILING-ZERO-ON  VALUE 1.
               88 CTLXX-TRAILING-ZERO-OFF VALUE 0.

           05  CTLXX-BLANK-ZERO               PIC 9 VALUE 0.
               88 CTLXX-BLANK-ZERO-ON  VALUE 1.
               88 CTLXX-BLANK-ZERO-OFF VALUE 0.

           05  CTLXX-THOUSANDS-INTEGER        PIC 9 VALUE 0.
               88 CTLXX-THOUSANDS-INTEGER-ON  VALUE 1.
               88 CTLXX-THOUSANDS-INTEGER-OFF VALUE 0.

           05  CTLXX-FLOAT                    PIC 9 VALUE 0.
               88 CTLXX-FLOAT-ON  VALUE 1.
               88 CTLXX-FLOAT-OFF VALUE 0.

           05  CTLXX-FIXED                    PIC 9 VALUE 0.
               88 CTLXX-FIXED-ON  VALUE 1.
               88 CTLXX-FIXED-OFF VALUE 0.

           05  CTLXX-SIGN-LEADING             PIC 9 VALUE 0.
               88 CTLXX-SIGN-LEADING-ON  VALUE 1.
               88 CTLXX-SIGN-LEADING-OFF VALUE 0.

           05  CTLXX-SIGN-TRAILING            PIC 9 VALUE 0.
               88 CTLXX-SIGN-TRAILING-ON  VALUE 1.
               88 CTLXX-SIGN-TRAILING-OFF VALUE 0.

           05  CTLXX-SIGN-PARENS              PIC 9 VALUE 0.
               88 CTLXX-SIGN-PARENS-ON  VALUE 1.
               88 CTLXX-SIGN-PARENS-OFF VALUE 0.

           05  CTLXX-CURRENCY-PREFIX          PIC 9 VALUE 0.
               88 CTLXX-CURRENCY-PREFIX-ON  VALUE 1.
               88 CTLXX-CURRENCY-PREFIX-OFF VALUE 0.

           05  CTLXX-CURRENCY-SUFFIX          PIC 9 VALUE 0.
               88 CTLXX-CURRENCY-SUFFIX-ON  VALUE 1.
               88 CTLXX-CURRENCY-SUFFIX-OFF VALUE 0.

           05  CTLXX-SIGN-PRECEDES            PIC 9 VALUE 0.
               88 CTLXX-SIGN-PRECEDES-ON  VALUE 1.
               88 CTLXX-SIGN-PRECEDES-OFF VALUE 0.

           05  CTLXX-SIGN-FOLLOWS             PIC 9 VALUE 0.
               88 CTLXX-SIGN-FOLLOWS-ON  VALUE 1.
               88 CTLXX-SIGN-FOLLOWS-OFF VALUE 0.

           05  CTLXX-CURRENCY-SPACE           PIC 9 VALUE 0.
               88 CTLXX-CURRENCY-SPACE-ON  VALUE 1.
               88 CTLXX-CURRENCY-SPACE-OFF VALUE 0.

           05  CTLXX-SHOW-NEGATIVE            PIC 9 VALUE 0.
               88 CTLXX-SHOW-NEGATIVE-ON  VALUE 1.
               88 CTLXX-SHOW-NEGATIVE-OFF VALUE 0.

           05  CTLXX-SHOW-POSITIVE            PIC 9 VALUE 0.
               88 CTLXX-SHOW-POSITIVE-ON  VALUE 1.
               88 CTLXX-SHOW-POSITIVE-OFF VALUE 0.

           05  CTLXX-SIGN-SPACE               PIC 9 VALUE 0.
               88 CTLXX-SIGN-SPACE-ON  VALUE 1.
               88 CTLXX-SIGN-SPACE-OFF VALUE 0.
           05  CTLXX-PICTURE                  PIC X(18) VALUE SPACE.

           05  CTLXX-LEFT                     PIC 9 VALUE 0.
               88 CTLXX-LEFT-ON  VALUE 1.
               88 CTLXX-LEFT-OFF VALUE 0.

           05  CTLXX-CENTER                   PIC 9 VALUE 0.
               88 CTLXX-CENTER-ON  VALUE 1.
               88 CTLXX-CENTER-OFF VALUE 0.

           05  CTLXX-RIGHT                    PIC 9 VALUE 0.
               88 CTLXX-RIGHT-ON  VALUE 1.
               88 CTLXX-RIGHT-OFF VALUE 0.
           05  CTLXX-DATA-INDICATOR           PIC X(1) VALUE SPACE.
           05  CTLXX-PATTERN                  PIC X(30) VALUE SPACE.

           05  CTLXX-NO-LEADING               PIC 9 VALUE 0.
               88 CTLXX-NO-LEADING-ON  VALUE 1.
               88 CTLXX-NO-LEADING-OFF VALUE 0.

           05  CTLXX-NO-TRAILING              PIC 9 VALUE 0.
               88 CTLXX-NO-TRAILING-ON  VALUE 1.
               88 CTLXX-NO-TRAILING-OFF VALUE 0.

           05  CTLXX-NO-LEFT-BLANKS           PIC 9 VALUE 0.
               88 CTLXX-NO-LEFT-BLANKS-ON  VALUE 1.
               88 CTLXX-NO-LEFT-BLANKS-OFF VALUE 0.

           05  CTLXX-NO-RIGHT-BLANKS          PIC 9 VALUE 0.
               88 CTLXX-NO-RIGHT-BLANKS-ON  VALUE 1.
               88 CTLXX-NO-RIGHT-BLANKS-OFF VALUE 0.
           05  CTLXX-TEST-DATA                PIC X(30) VALUE SPACE.
           05  CTLXX-TEST-DISPLAY             PIC X(30) VALUE SPACE.

           05  CTLXX-SYMBOLIC                 PIC 9 VALUE 0.
               88 CTLXX-SYMBOLIC-ON  VALUE 1.
               88 CTLXX-SYMBOLIC-OFF VALUE 0.
           05  CTLXX-CAPTION                  PIC X(20) VALUE SPACE.
           05  CTLXX-NAME                     PIC X(20) VALUE SPACE.
           05  CTLXX-HEADING                  PIC X(20) VALUE SPACE.

           05  CTLXX-THOUSANDS-CUSTOM         PIC 9 VALUE 0.
               88 CTLXX-THOUSANDS-CUSTOM-ON  VALUE 1.
               88 CTLXX-THOUSANDS-CUSTOM-OFF VALUE 0.

           05  CTLXX-DECIMAL-CUSTOM           PIC 9 VALUE 0.
               88 CTLXX-DECIMAL-CUSTOM-ON  VALUE 1.
               88 CTLXX-DECIMAL-CUSTOM-OFF VALUE 0.
           05  CTLXX-DECIMAL-CHARACTER        PIC X(1) VALUE SPACE.

           05  CTLXX-CURRENCY-CUSTOM          PIC 9 VALUE 0.
               88 CTLXX-CURRENCY-CUSTOM-ON  VALUE 1.
               88 CTLXX-CURRENCY-CUSTOM-OFF VALUE 0.
           05  CTLXX-CURRENCY-TEXT            PIC X(16) VALUE SPACE.

           05  CTLXX-NEGATIVE-CUSTOM          PIC 9 VALUE 0.
               88 CTLXX-NEGATIVE-CUSTOM-ON  VALUE 1.
               88 CTLXX-NEGATIVE-CUSTOM-OFF VALUE 0.
           05  CTLXX-NEGATIVE-TEXT            PIC X(16) VALUE SPACE.
           05  CTLXX-THOUSANDS-CHARACTER      PIC X(1) VALUE SPACE.

           05  CTLXX-POSITIVE-CUSTOM          PIC 9 VALUE 0.
               88 CTLXX-POSITIVE-CUSTOM-ON  VALUE 1.
               88 CTLXX-POSITIVE-CUSTOM-OFF VALUE 0.
           05  CTLXX-POSITIVE-TEXT            PIC X(16) VALUE SPACE.

           05  CTLXX-LOCALE-SYMBOLS           PIC 9 VALUE 0.
               88 CTLXX-LOCALE-SYMBOLS-ON  VALUE 1.
               88 CTLXX-LOCALE-SYMBOLS-OFF VALUE 0.

           05  CTLXX-CUSTOM-SYMBOLS           PIC 9 VALUE 0.
               88 CTLXX-CUSTOM-SYMBOLS-ON  VALUE 1.
               88 CTLXX-CUSTOM-SYMBOLS-OFF VALUE 0.

           05  CTLXX-DATE-TIME                PIC 9 VALUE 0.
               88 CTLXX-DATE-TIME-ON  VALUE 1.
               88 CTLXX-DATE-TIME-OFF VALUE 0.

           05  CTLXX-DATE-PICKER              PIC 9 VALUE 0.
               88 CTLXX-DATE-PICKER-ON  VALUE 1.
               88 CTLXX-DATE-PICKER-OFF VALUE 0.

           05  CTLXX-TIME-SEPARATOR           PIC 9 VALUE 0.
               88 CTLXX-TIME-SEPARATOR-ON  VALUE 1.
               88 CTLXX-TIME-SEPARATOR-OFF VALUE 0.
           05  CTLXX-TIME-SEPARATOR-CHAR      PIC X(1) VALUE SPACE.

           05  CTLXX-DATE-SEPARATOR           PIC 9 VALUE 0.
               88 CTLXX-DATE-SEPARATOR-ON  VALUE 1.
               88 CTLXX-DATE-SEPARATOR-OFF VALUE 0.
           05  CTLXX-DATE-SEPARATOR-CHAR      PIC X(1) VALUE SPACE.

           05  CTLXX-LOCALE-SEPARATORS        PIC 9 VALUE 0.
               88 CTLXX-LOCALE-SEPARATORS-ON  VALUE 1.
               88 CTLXX-LOCALE-SEPARATORS-OFF VALUE 0.

           05  CTLXX-LONG-DATE                PIC 9 VALUE 0.
               88 CTLXX-LONG-DATE-ON  VALUE 1.
               88 CTLXX-LONG-DATE-OFF VALUE 0.

           05  CTLXX-NUMERIC-DATE             PIC 9 VALUE 0.
               88 CTLXX-NUMERIC-DATE-ON  VALUE 1.
               88 CTLXX-NUMERIC-DATE-OFF VALUE 0.

           05  CTLXX-24-HOUR                  PIC 9 VALUE 0.
               88 CTLXX-24-HOUR-ON  VALUE 1.
               88 CTLXX-24-HOUR-OFF VALUE 0.

           05  CTLXX-AM-PM                    PIC 9 VALUE 0.
               88 CTLXX-AM-PM-ON  VALUE 1.
               88 CTLXX-AM-PM-OFF VALUE 0.

           05  CTLXX-HHMM                     PIC 9 VALUE 0.
               88 CTLXX-HHMM-ON  VALUE 1.
               88 CTLXX-HHMM-OFF VALUE 0.

           05  CTLXX-HHMMSS                   PIC 9 VALUE 0.
               88 CTLXX-HHMMSS-ON  VALUE 1.
               88 CTLXX-HHMMSS-OFF VALUE 0.

           05  CTLXX-MMDDYY                   PIC 9 VALUE 0.
               88 CTLXX-MMDDYY-ON  VALUE 1.
               88 CTLXX-MMDDYY-OFF VALUE 0.

           05  CTLXX-MMDDCCYY                 PIC 9 VALUE 0.
               88 CTLXX-MMDDCCYY-ON  VALUE 1.
               88 CTLXX-MMDDCCYY-OFF VALUE 0.

           05  CTLXX-YYMMDD                   PIC 9 VALUE 0.
               88 CTLXX-YYMMDD-ON  VALUE 1.
               88 CTLXX-YYMMDD-OFF VALUE 0.

           05  CTLXX-CCYYMMDD                 PIC 9 VALUE 0.
               88 CTLXX-CCYYMMDD-ON  VALUE 1.
               88 CTLXX-CCYYMMDD-OFF VALUE 0.

           05  CTLXX-DDMMCCYY                 PIC 9 VALUE 0.
               88 CTLXX-DDMMCCYY-ON  VALUE 1.
               88 CTLXX-DDMMCCYY-OFF VALUE 0.

           05  CTLXX-DDMMYY                   PIC 9 VALUE 0.
               88 CTLXX-DDMMYY-ON  VALUE 1.
               88 CTLXX-DDMMYY-OFF VALUE 0.

           05  CTLXX-DATE-FIELD               PIC 9 VALUE 0.
               88 CTLXX-DATE-FIELD-ON  VALUE 1.
               88 CTLXX-DATE-FIELD-OFF VALUE 0.

           05  CTLXX-TIME-FIELD               PIC 9 VALUE 0.
               88 CTLXX-TIME-FIELD-ON  VALUE 1.
               88 CTLXX-TIME-FIELD-OFF VALUE 0.

           05  CTLXX-WINDOWS-TIME             PIC 9 VALUE 0.
               88 CTLXX-WINDOWS-TIME-ON  VALUE 1.
               88 CTLXX-WINDOWS-TIME-OFF VALUE 0.

           05  CTLXX-DATE-BLANK               PIC 9 VALUE 0.
               88 CTLXX-DATE-BLANK-ON  VALUE 1.
               88 CTLXX-DATE-BLANK-OFF VALUE 0.

           05  CTLXX-CURRENCY                 PIC 9 VALUE 0.
               88 CTLXX-CURRENCY-ON  VALUE 1.
               88 CTLXX-CURRENCY-OFF VALUE 0.

           05  CTLXX-NO-SYMBOL                PIC 9 VALUE 0.
               88 CTLXX-NO-SYMBOL-ON  VALUE 1.
               88 CTLXX-NO-SYMBOL-OFF VALUE 0.

           05  CTLXX-PERCENT                  PIC 9 VALUE 0.
               88 CTLXX-PERCENT-ON  VALUE 1.
               88 CTLXX-PERCENT-OFF VALUE 0.

           05  CTLXX-TIME-PICKER              PIC 9 VALUE 0.
               88 CTLXX-TIME-PICKER-ON  VALUE 1.
               88 CTLXX-TIME-PICKER-OFF VALUE 0.
      *
