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
      *:-            Panel Name: PQVECTL1    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 12034          *
      *:-            RuntimeRev: 9           Fields...: 124            *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL1-1-HEADER.
             10  PQVECTL1-CURRENT-PANELSET.
               15  PQVECTL1-PANEL-NAME        PIC X(8) VALUE 'PQVECTL1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL1-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVECTL1-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVECTL1-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVECTL1-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVECTL1-VALUES                       VALUE 8.
               88  PQVECTL1-TOOL-TIP                     VALUE 7.
               88  PQVECTL1-TEST-MASK                    VALUE 9.
               88  PQVECTL1-F12-KEY                      VALUE 10.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL1-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL1-NUMERIC-H                 VALUE 1001.
               88 CTL1-SYMBOLIC-H                VALUE 1075.
               88 CTL1-NON-NUMERIC-H             VALUE 1002.
               88 CTL1-HEXADECIMAL-H             VALUE 1003.
               88 CTL1-DATE-TIME-H               VALUE 1087.
               88 CTL1-INTEGER-DIGITS-H          VALUE 1004.
               88 CTL1-DECIMAL-DIGITS-H          VALUE 1005.
               88 CTL1-BYTES-H                   VALUE 1006.
               88 CTL1-UNPROTECTED-H             VALUE 1113.
               88 CTL1-PROTECTED-GRAY-H          VALUE 1114.
               88 CTL1-PROTECTED-H               VALUE 1115.
               88 CTL1-OUTPUT-ONLY-H             VALUE 1116.
               88 CTL1-LOW-VALUE-H               VALUE 1027.
               88 CTL1-SPACE-H                   VALUE 1028.
               88 CTL1-ZERO-H                    VALUE 1029.
               88 CTL1-CUSTOM-VALUE-H            VALUE 1030.
               88 CTL1-VALIDATED-H               VALUE 1025.
               88 CTL1-SIGN-NEGATIVE-H           VALUE 1068.
               88 CTL1-SIGN-POSITIVE-H           VALUE 1069.
               88 CTL1-NO-SYMBOL-H               VALUE 1120.
               88 CTL1-CURRENCY-H                VALUE 1118.
               88 CTL1-PERCENT-H                 VALUE 1119.
               88 CTL1-LOCALE-SYMBOLS-H          VALUE 1050.
               88 CTL1-CUSTOM-SYMBOLS-H          VALUE 1051.
               88 CTL1-CUSTOM-THOUSANDS-H        VALUE 1085.
               88 CTL1-CUSTOM-DECIMAL-H          VALUE 1086.
               88 CTL1-CUSTOM-CURRENCY-H         VALUE 1052.
               88 CTL1-CUSTOM-NEGATIVE-H         VALUE 1053.
               88 CTL1-CUSTOM-POSITIVE-H         VALUE 1054.
               88 CTL1-DATA-INDICATOR-H          VALUE 1076.
               88 CTL1-MASK-PATTERN-H            VALUE 1077.
               88 CTL1-SUPPRESS-LEADING-H        VALUE 1078.
               88 CTL1-SUPPRESS-TRAILING-H       VALUE 1079.
               88 CTL1-SEGMENTS-LEFT-H           VALUE 1080.
               88 CTL1-SEGMENTS-RIGHT-H          VALUE 1081.
               88 CTL1-TEST-DATA-H               VALUE 1082.
               88 CTL1-LOCALE-SEPARATORS-H       VALUE 1093.
               88 CTL1-DATE-SEPARATOR-H          VALUE 1091.
               88 CTL1-TIME-SEPARATOR-H          VALUE 1089.
               88 CTL1-DATE-FIELD-H              VALUE 1108.
               88 CTL1-TIME-FIELD-H              VALUE 1109.
               88 CTL1-CCYYMMDD-H                VALUE 1105.
               88 CTL1-YYMMDD-H                  VALUE 1104.
               88 CTL1-MMDDCCYY-H                VALUE 1103.
               88 CTL1-MMDDYY-H                  VALUE 1102.
               88 CTL1-DDMMCCYY-H                VALUE 1106.
               88 CTL1-DDMMYY-H                  VALUE 1107.
               88 CTL1-DATE-PICKER-H             VALUE 1088.
               88 CTL1-TIME-PICKER-H             VALUE 1121.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL1-DO-CLOSE                     VALUE 2.
               88  PQVECTL1-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL1-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL1-DO-RESTORE                   VALUE 5.
               88  PQVECTL1-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL1-ACTIVATED-PANELSET.
               15  PQVECTL1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 124.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL1-ACTIVE-FIELD-DATA.
               15  PQVECTL1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL1-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVECTL1-HEIGHT           PIC S9(9) COMP-5 VALUE 200.

           05  PQVECTL1-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVECTL1-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 8.
             10  PQVECTL1-PAGE-FLAGS PIC X(8) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVECTL1-PAGE-FLAGS.
               15  PQVECTL1-PAGE-FLAG OCCURS 8 INDEXED PQVECTL1-PF
                                              PIC X.
                 88  PQVECTL1-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVECTL1-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVECTL1-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL1-ATTRIBUTE-TABLE PIC X(620) VALUE LOW-VALUES.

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
      *                         :      PQVECTL1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL1-ATTRIBUTE-TABLE.
               15  CTL1-NUMERIC-A.
                 20  CTL1-NUMERIC-P                   PIC X.
                 20  CTL1-NUMERIC-C                   PIC S9(4) COMP-5.
                 20  CTL1-NUMERIC-O                   PIC X.
                 20  CTL1-NUMERIC-M                   PIC X.
               15  CTL1-NON-NUMERIC-A.
                 20  CTL1-NON-NUMERIC-P               PIC X.
                 20  CTL1-NON-NUMERIC-C               PIC S9(4) COMP-5.
                 20  CTL1-NON-NUMERIC-O               PIC X.
                 20  CTL1-NON-NUMERIC-M               PIC X.
               15  CTL1-HEXADECIMAL-A.
                 20  CTL1-HEXADECIMAL-P               PIC X.
                 20  CTL1-HEXADECIMAL-C               PIC S9(4) COMP-5.
                 20  CTL1-HEXADECIMAL-O               PIC X.
                 20  CTL1-HEXADECIMAL-M               PIC X.
               15  CTL1-INTEGER-DIGITS-A.
                 20  CTL1-INTEGER-DIGITS-P            PIC X.
                 20  CTL1-INTEGER-DIGITS-C            PIC S9(4) COMP-5.
                 20  CTL1-INTEGER-DIGITS-O            PIC X.
                 20  CTL1-INTEGER-DIGITS-M            PIC X.
               15  CTL1-DECIMAL-DIGITS-A.
                 20  CTL1-DECIMAL-DIGITS-P            PIC X.
                 20  CTL1-DECIMAL-DIGITS-C            PIC S9(4) COMP-5.
                 20  CTL1-DECIMAL-DIGITS-O            PIC X.
                 20  CTL1-DECIMAL-DIGITS-M            PIC X.
               15  CTL1-BYTES-A.
                 20  CTL1-BYTES-P                     PIC X.
                 20  CTL1-BYTES-C                     PIC S9(4) COMP-5.
                 20  CTL1-BYTES-O                     PIC X.
                 20  CTL1-BYTES-M                     PIC X.
               15  CTL1-BYTES-CAPTION-A.
                 20  CTL1-BYTES-CAPTION-P             PIC X.
                 20  CTL1-BYTES-CAPTION-C             PIC S9(4) COMP-5.
                 20  CTL1-BYTES-CAPTION-O             PIC X.
                 20  CTL1-BYTES-CAPTION-M             PIC X.
               15  CTL1-ON-TOP-A.
                 20  CTL1-ON-TOP-P                    PIC X.
                 20  CTL1-ON-TOP-C                    PIC S9(4) COMP-5.
                 20  CTL1-ON-TOP-O                    PIC X.
                 20  CTL1-ON-TOP-M                    PIC X.
               15  CTL1-HORIZONTAL-SCROLL-A.
                 20  CTL1-HORIZONTAL-SCROLL-P         PIC X.
                 20  CTL1-HORIZONTAL-SCROLL-C         PIC S9(4) COMP-5.
                 20  CTL1-HORIZONTAL-SCROLL-O         PIC X.
                 20  CTL1-HORIZONTAL-SCROLL-M         PIC X.
               15  CTL1-NO-TRAILING-ZERO-A.
                 20  CTL1-NO-TRAILING-ZERO-P          PIC X.
                 20  CTL1-NO-TRAILING-ZERO-C          PIC S9(4) COMP-5.
                 20  CTL1-NO-TRAILING-ZERO-O          PIC X.
                 20  CTL1-NO-TRAILING-ZERO-M          PIC X.
               15  CTL1-BLANK-IF-ZERO-A.
                 20  CTL1-BLANK-IF-ZERO-P             PIC X.
                 20  CTL1-BLANK-IF-ZERO-C             PIC S9(4) COMP-5.
                 20  CTL1-BLANK-IF-ZERO-O             PIC X.
                 20  CTL1-BLANK-IF-ZERO-M             PIC X.
               15  CTL1-ZERO-BEFORE-POINT-A.
                 20  CTL1-ZERO-BEFORE-POINT-P         PIC X.
                 20  CTL1-ZERO-BEFORE-POINT-C         PIC S9(4) COMP-5.
                 20  CTL1-ZERO-BEFORE-POINT-O         PIC X.
                 20  CTL1-ZERO-BEFORE-POINT-M         PIC X.
               15  CTL1-NO-LEADING-ZERO-A.
                 20  CTL1-NO-LEADING-ZERO-P           PIC X.
                 20  CTL1-NO-LEADING-ZERO-C           PIC S9(4) COMP-5.
                 20  CTL1-NO-LEADING-ZERO-O           PIC X.
                 20  CTL1-NO-LEADING-ZERO-M           PIC X.
               15  CTL1-LEADING-ZEROS-A.
                 20  CTL1-LEADING-ZEROS-P             PIC X.
                 20  CTL1-LEADING-ZEROS-C             PIC S9(4) COMP-5.
                 20  CTL1-LEADING-ZEROS-O             PIC X.
                 20  CTL1-LEADING-ZEROS-M             PIC X.
               15  CTL1-ASTERISKS-A.
                 20  CTL1-ASTERISKS-P                 PIC X.
                 20  CTL1-ASTERISKS-C                 PIC S9(4) COMP-5.
                 20  CTL1-ASTERISKS-O                 PIC X.
                 20  CTL1-ASTERISKS-M                 PIC X.
               15  CTL1-THOUSANDS-INTEGER-A.
                 20  CTL1-THOUSANDS-INTEGER-P         PIC X.
                 20  CTL1-THOUSANDS-INTEGER-C         PIC S9(4) COMP-5.
                 20  CTL1-THOUSANDS-INTEGER-O         PIC X.
                 20  CTL1-THOUSANDS-INTEGER-M         PIC X.
               15  CTL1-THOUSANDS-DECIMAL-A.
                 20  CTL1-THOUSANDS-DECIMAL-P         PIC X.
                 20  CTL1-THOUSANDS-DECIMAL-C         PIC S9(4) COMP-5.
                 20  CTL1-THOUSANDS-DECIMAL-O         PIC X.
                 20  CTL1-THOUSANDS-DECIMAL-M         PIC X.
               15  CTL1-LEAVING-A.
                 20  CTL1-LEAVING-P                   PIC X.
                 20  CTL1-LEAVING-C                   PIC S9(4) COMP-5.
                 20  CTL1-LEAVING-O                   PIC X.
                 20  CTL1-LEAVING-M                   PIC X.
               15  CTL1-LEAVING-MODIFIED-A.
                 20  CTL1-LEAVING-MODIFIED-P          PIC X.
                 20  CTL1-LEAVING-MODIFIED-C          PIC S9(4) COMP-5.
                 20  CTL1-LEAVING-MODIFIED-O          PIC X.
                 20  CTL1-LEAVING-MODIFIED-M          PIC X.
               15  CTL1-FULL-A.
                 20  CTL1-FULL-P                      PIC X.
                 20  CTL1-FULL-C                      PIC S9(4) COMP-5.
                 20  CTL1-FULL-O                      PIC X.
                 20  CTL1-FULL-M                      PIC X.
               15  CTL1-ENTERING-A.
                 20  CTL1-ENTERING-P                  PIC X.
                 20  CTL1-ENTERING-C                  PIC S9(4) COMP-5.
                 20  CTL1-ENTERING-O                  PIC X.
                 20  CTL1-ENTERING-M                  PIC X.
               15  CTL1-LEFT-TO-RIGHT-A.
                 20  CTL1-LEFT-TO-RIGHT-P             PIC X.
                 20  CTL1-LEFT-TO-RIGHT-C             PIC S9(4) COMP-5.
                 20  CTL1-LEFT-TO-RIGHT-O             PIC X.
                 20  CTL1-LEFT-TO-RIGHT-M             PIC X.
               15  CTL1-RIGHT-TO-LEFT-A.
                 20  CTL1-RIGHT-TO-LEFT-P             PIC X.
                 20  CTL1-RIGHT-TO-LEFT-C             PIC S9(4) COMP-5.
                 20  CTL1-RIGHT-TO-LEFT-O             PIC X.
                 20  CTL1-RIGHT-TO-LEFT-M             PIC X.
               15  CTL1-PASSWORD-A.
                 20  CTL1-PASSWORD-P                  PIC X.
                 20  CTL1-PASSWORD-C                  PIC S9(4) COMP-5.
                 20  CTL1-PASSWORD-O                  PIC X.
                 20  CTL1-PASSWORD-M                  PIC X.
               15  CTL1-VALIDATED-A.
                 20  CTL1-VALIDATED-P                 PIC X.
                 20  CTL1-VALIDATED-C                 PIC S9(4) COMP-5.
                 20  CTL1-VALIDATED-O                 PIC X.
                 20  CTL1-VALIDATED-M                 PIC X.
               15  CTL1-VALUE-A.
                 20  CTL1-VALUE-P                     PIC X.
                 20  CTL1-VALUE-C                     PIC S9(4) COMP-5.
                 20  CTL1-VALUE-O                     PIC X.
                 20  CTL1-VALUE-M                     PIC X.
               15  CTL1-LOW-VALUE-A.
                 20  CTL1-LOW-VALUE-P                 PIC X.
                 20  CTL1-LOW-VALUE-C                 PIC S9(4) COMP-5.
                 20  CTL1-LOW-VALUE-O                 PIC X.
                 20  CTL1-LOW-VALUE-M                 PIC X.
               15  CTL1-SPACE-A.
                 20  CTL1-SPACE-P                     PIC X.
                 20  CTL1-SPACE-C                     PIC S9(4) COMP-5.
                 20  CTL1-SPACE-O                     PIC X.
                 20  CTL1-SPACE-M                     PIC X.
               15  CTL1-ZERO-A.
                 20  CTL1-ZERO-P                      PIC X.
                 20  CTL1-ZERO-C                      PIC S9(4) COMP-5.
                 20  CTL1-ZERO-O                      PIC X.
                 20  CTL1-ZERO-M                      PIC X.
               15  CTL1-CUSTOM-VALUE-A.
                 20  CTL1-CUSTOM-VALUE-P              PIC X.
                 20  CTL1-CUSTOM-VALUE-C              PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-VALUE-O              PIC X.
                 20  CTL1-CUSTOM-VALUE-M              PIC X.
               15  CTL1-NAME-A.
                 20  CTL1-NAME-P                      PIC X.
                 20  CTL1-NAME-C                      PIC S9(4) COMP-5.
                 20  CTL1-NAME-O                      PIC X.
                 20  CTL1-NAME-M                      PIC X.
               15  CTL1-PICTURE-A.
                 20  CTL1-PICTURE-P                   PIC X.
                 20  CTL1-PICTURE-C                   PIC S9(4) COMP-5.
                 20  CTL1-PICTURE-O                   PIC X.
                 20  CTL1-PICTURE-M                   PIC X.
               15  CTL1-TAB-STOP-A.
                 20  CTL1-TAB-STOP-P                  PIC X.
                 20  CTL1-TAB-STOP-C                  PIC S9(4) COMP-5.
                 20  CTL1-TAB-STOP-O                  PIC X.
                 20  CTL1-TAB-STOP-M                  PIC X.
               15  CTL1-SUNKEN-A.
                 20  CTL1-SUNKEN-P                    PIC X.
                 20  CTL1-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL1-SUNKEN-O                    PIC X.
                 20  CTL1-SUNKEN-M                    PIC X.
               15  CTL1-BORDER-A.
                 20  CTL1-BORDER-P                    PIC X.
                 20  CTL1-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL1-BORDER-O                    PIC X.
                 20  CTL1-BORDER-M                    PIC X.
               15  CTL1-PERSISTENT-A.
                 20  CTL1-PERSISTENT-P                PIC X.
                 20  CTL1-PERSISTENT-C                PIC S9(4) COMP-5.
                 20  CTL1-PERSISTENT-O                PIC X.
                 20  CTL1-PERSISTENT-M                PIC X.
               15  CTL1-LEFT-A.
                 20  CTL1-LEFT-P                      PIC X.
                 20  CTL1-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL1-LEFT-O                      PIC X.
                 20  CTL1-LEFT-M                      PIC X.
               15  CTL1-CENTER-A.
                 20  CTL1-CENTER-P                    PIC X.
                 20  CTL1-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL1-CENTER-O                    PIC X.
                 20  CTL1-CENTER-M                    PIC X.
               15  CTL1-RIGHT-A.
                 20  CTL1-RIGHT-P                     PIC X.
                 20  CTL1-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL1-RIGHT-O                     PIC X.
                 20  CTL1-RIGHT-M                     PIC X.
               15  CTL1-STATIC-EDGE-A.
                 20  CTL1-STATIC-EDGE-P               PIC X.
                 20  CTL1-STATIC-EDGE-C               PIC S9(4) COMP-5.
                 20  CTL1-STATIC-EDGE-O               PIC X.
                 20  CTL1-STATIC-EDGE-M               PIC X.
               15  CTL1-OEMCONVERT-A.
                 20  CTL1-OEMCONVERT-P                PIC X.
                 20  CTL1-OEMCONVERT-C                PIC S9(4) COMP-5.
                 20  CTL1-OEMCONVERT-O                PIC X.
                 20  CTL1-OEMCONVERT-M                PIC X.
               15  CTL1-ANY-CHARACTER-A.
                 20  CTL1-ANY-CHARACTER-P             PIC X.
                 20  CTL1-ANY-CHARACTER-C             PIC S9(4) COMP-5.
                 20  CTL1-ANY-CHARACTER-O             PIC X.
                 20  CTL1-ANY-CHARACTER-M             PIC X.
               15  CTL1-ALPHABETIC-A.
                 20  CTL1-ALPHABETIC-P                PIC X.
                 20  CTL1-ALPHABETIC-C                PIC S9(4) COMP-5.
                 20  CTL1-ALPHABETIC-O                PIC X.
                 20  CTL1-ALPHABETIC-M                PIC X.
               15  CTL1-ALPHANUMERIC-A.
                 20  CTL1-ALPHANUMERIC-P              PIC X.
                 20  CTL1-ALPHANUMERIC-C              PIC S9(4) COMP-5.
                 20  CTL1-ALPHANUMERIC-O              PIC X.
                 20  CTL1-ALPHANUMERIC-M              PIC X.
               15  CTL1-NUMERIC-ONLY-A.
                 20  CTL1-NUMERIC-ONLY-P              PIC X.
                 20  CTL1-NUMERIC-ONLY-C              PIC S9(4) COMP-5.
                 20  CTL1-NUMERIC-ONLY-O              PIC X.
                 20  CTL1-NUMERIC-ONLY-M              PIC X.
               15  CTL1-MIXED-CASE-A.
                 20  CTL1-MIXED-CASE-P                PIC X.
                 20  CTL1-MIXED-CASE-C                PIC S9(4) COMP-5.
                 20  CTL1-MIXED-CASE-O                PIC X.
                 20  CTL1-MIXED-CASE-M                PIC X.
               15  CTL1-LOWER-CASE-A.
                 20  CTL1-LOWER-CASE-P                PIC X.
                 20  CTL1-LOWER-CASE-C                PIC S9(4) COMP-5.
                 20  CTL1-LOWER-CASE-O                PIC X.
                 20  CTL1-LOWER-CASE-M                PIC X.
               15  CTL1-UPPER-CASE-A.
                 20  CTL1-UPPER-CASE-P                PIC X.
                 20  CTL1-UPPER-CASE-C                PIC S9(4) COMP-5.
                 20  CTL1-UPPER-CASE-O                PIC X.
                 20  CTL1-UPPER-CASE-M                PIC X.
               15  CTL1-FIRST-UPPER-A.
                 20  CTL1-FIRST-UPPER-P               PIC X.
                 20  CTL1-FIRST-UPPER-C               PIC S9(4) COMP-5.
                 20  CTL1-FIRST-UPPER-O               PIC X.
                 20  CTL1-FIRST-UPPER-M               PIC X.
               15  CTL1-LOCALE-SYMBOLS-A.
                 20  CTL1-LOCALE-SYMBOLS-P            PIC X.
                 20  CTL1-LOCALE-SYMBOLS-C            PIC S9(4) COMP-5.
                 20  CTL1-LOCALE-SYMBOLS-O            PIC X.
                 20  CTL1-LOCALE-SYMBOLS-M            PIC X.
               15  CTL1-CUSTOM-SYMBOLS-A.
                 20  CTL1-CUSTOM-SYMBOLS-P            PIC X.
                 20  CTL1-CUSTOM-SYMBOLS-C            PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-SYMBOLS-O            PIC X.
                 20  CTL1-CUSTOM-SYMBOLS-M            PIC X.
               15  CTL1-CUSTOM-CURRENCY-A.
                 20  CTL1-CUSTOM-CURRENCY-P           PIC X.
                 20  CTL1-CUSTOM-CURRENCY-C           PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-CURRENCY-O           PIC X.
                 20  CTL1-CUSTOM-CURRENCY-M           PIC X.
               15  CTL1-CUSTOM-NEGATIVE-A.
                 20  CTL1-CUSTOM-NEGATIVE-P           PIC X.
                 20  CTL1-CUSTOM-NEGATIVE-C           PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-NEGATIVE-O           PIC X.
                 20  CTL1-CUSTOM-NEGATIVE-M           PIC X.
               15  CTL1-CUSTOM-POSITIVE-A.
                 20  CTL1-CUSTOM-POSITIVE-P           PIC X.
                 20  CTL1-CUSTOM-POSITIVE-C           PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-POSITIVE-O           PIC X.
                 20  CTL1-CUSTOM-POSITIVE-M           PIC X.
               15  CTL1-DECIMAL-CHARACTER-A.
                 20  CTL1-DECIMAL-CHARACTER-P         PIC X.
                 20  CTL1-DECIMAL-CHARACTER-C         PIC S9(4) COMP-5.
                 20  CTL1-DECIMAL-CHARACTER-O         PIC X.
                 20  CTL1-DECIMAL-CHARACTER-M         PIC X.
               15  CTL1-THOUSANDS-CHARACTER-A.
                 20  CTL1-THOUSANDS-CHARACTER-P       PIC X.
                 20  CTL1-THOUSANDS-CHARACTER-C       PIC S9(4) COMP-5.
                 20  CTL1-THOUSANDS-CHARACTER-O       PIC X.
                 20  CTL1-THOUSANDS-CHARACTER-M       PIC X.
               15  CTL1-CURRENCY-TEXT-A.
                 20  CTL1-CURRENCY-TEXT-P             PIC X.
                 20  CTL1-CURRENCY-TEXT-C             PIC S9(4) COMP-5.
                 20  CTL1-CURRENCY-TEXT-O             PIC X.
                 20  CTL1-CURRENCY-TEXT-M             PIC X.
               15  CTL1-NEGATIVE-TEXT-A.
                 20  CTL1-NEGATIVE-TEXT-P             PIC X.
                 20  CTL1-NEGATIVE-TEXT-C             PIC S9(4) COMP-5.
                 20  CTL1-NEGATIVE-TEXT-O             PIC X.
                 20  CTL1-NEGATIVE-TEXT-M             PIC X.
               15  CTL1-POSITIVE-TEXT-A.
                 20  CTL1-POSITIVE-TEXT-P             PIC X.
                 20  CTL1-POSITIVE-TEXT-C             PIC S9(4) COMP-5.
                 20  CTL1-POSITIVE-TEXT-O             PIC X.
                 20  CTL1-POSITIVE-TEXT-M             PIC X.
               15  CTL1-SIGN-LEADING-A.
                 20  CTL1-SIGN-LEADING-P              PIC X.
                 20  CTL1-SIGN-LEADING-C              PIC S9(4) COMP-5.
                 20  CTL1-SIGN-LEADING-O              PIC X.
                 20  CTL1-SIGN-LEADING-M              PIC X.
               15  CTL1-SIGN-TRAILING-A.
                 20  CTL1-SIGN-TRAILING-P             PIC X.
                 20  CTL1-SIGN-TRAILING-C             PIC S9(4) COMP-5.
                 20  CTL1-SIGN-TRAILING-O             PIC X.
                 20  CTL1-SIGN-TRAILING-M             PIC X.
               15  CTL1-SIGN-PARENS-A.
                 20  CTL1-SIGN-PARENS-P               PIC X.
                 20  CTL1-SIGN-PARENS-C               PIC S9(4) COMP-5.
                 20  CTL1-SIGN-PARENS-O               PIC X.
                 20  CTL1-SIGN-PARENS-M               PIC X.
               15  CTL1-CURRENCY-PREFIX-A.
                 20  CTL1-CURRENCY-PREFIX-P           PIC X.
                 20  CTL1-CURRENCY-PREFIX-C           PIC S9(4) COMP-5.
                 20  CTL1-CURRENCY-PREFIX-O           PIC X.
                 20  CTL1-CURRENCY-PREFIX-M           PIC X.
               15  CTL1-CURRENCY-SUFFIX-A.
                 20  CTL1-CURRENCY-SUFFIX-P           PIC X.
                 20  CTL1-CURRENCY-SUFFIX-C           PIC S9(4) COMP-5.
                 20  CTL1-CURRENCY-SUFFIX-O           PIC X.
                 20  CTL1-CURRENCY-SUFFIX-M           PIC X.
               15  CTL1-SIGN-PRECEDES-A.
                 20  CTL1-SIGN-PRECEDES-P             PIC X.
                 20  CTL1-SIGN-PRECEDES-C             PIC S9(4) COMP-5.
                 20  CTL1-SIGN-PRECEDES-O             PIC X.
                 20  CTL1-SIGN-PRECEDES-M             PIC X.
               15  CTL1-SIGN-FOLLOWS-A.
                 20  CTL1-SIGN-FOLLOWS-P              PIC X.
                 20  CTL1-SIGN-FOLLOWS-C              PIC S9(4) COMP-5.
                 20  CTL1-SIGN-FOLLOWS-O              PIC X.
                 20  CTL1-SIGN-FOLLOWS-M              PIC X.
               15  CTL1-CURRENCY-SPACE-A.
                 20  CTL1-CURRENCY-SPACE-P            PIC X.
                 20  CTL1-CURRENCY-SPACE-C            PIC S9(4) COMP-5.
                 20  CTL1-CURRENCY-SPACE-O            PIC X.
                 20  CTL1-CURRENCY-SPACE-M            PIC X.
               15  CTL1-SIGN-NEGATIVE-A.
                 20  CTL1-SIGN-NEGATIVE-P             PIC X.
                 20  CTL1-SIGN-NEGATIVE-C             PIC S9(4) COMP-5.
                 20  CTL1-SIGN-NEGATIVE-O             PIC X.
                 20  CTL1-SIGN-NEGATIVE-M             PIC X.
               15  CTL1-SIGN-POSITIVE-A.
                 20  CTL1-SIGN-POSITIVE-P             PIC X.
                 20  CTL1-SIGN-POSITIVE-C             PIC S9(4) COMP-5.
                 20  CTL1-SIGN-POSITIVE-O             PIC X.
                 20  CTL1-SIGN-POSITIVE-M             PIC X.
               15  CTL1-SIGN-SPACE-A.
                 20  CTL1-SIGN-SPACE-P                PIC X.
                 20  CTL1-SIGN-SPACE-C                PIC S9(4) COMP-5.
                 20  CTL1-SIGN-SPACE-O                PIC X.
                 20  CTL1-SIGN-SPACE-M                PIC X.
               15  CTL1-FLOAT-A.
                 20  CTL1-FLOAT-P                     PIC X.
                 20  CTL1-FLOAT-C                     PIC S9(4) COMP-5.
                 20  CTL1-FLOAT-O                     PIC X.
                 20  CTL1-FLOAT-M                     PIC X.
               15  CTL1-FIXED-A.
                 20  CTL1-FIXED-P                     PIC X.
                 20  CTL1-FIXED-C                     PIC S9(4) COMP-5.
                 20  CTL1-FIXED-O                     PIC X.
                 20  CTL1-FIXED-M                     PIC X.
               15  CTL1-INTEGER-CAPTION-A.
                 20  CTL1-INTEGER-CAPTION-P           PIC X.
                 20  CTL1-INTEGER-CAPTION-C           PIC S9(4) COMP-5.
                 20  CTL1-INTEGER-CAPTION-O           PIC X.
                 20  CTL1-INTEGER-CAPTION-M           PIC X.
               15  CTL1-DECIMAL-CAPTION-A.
                 20  CTL1-DECIMAL-CAPTION-P           PIC X.
                 20  CTL1-DECIMAL-CAPTION-C           PIC S9(4) COMP-5.
                 20  CTL1-DECIMAL-CAPTION-O           PIC X.
                 20  CTL1-DECIMAL-CAPTION-M           PIC X.
               15  CTL1-SYMBOLIC-A.
                 20  CTL1-SYMBOLIC-P                  PIC X.
                 20  CTL1-SYMBOLIC-C                  PIC S9(4) COMP-5.
                 20  CTL1-SYMBOLIC-O                  PIC X.
                 20  CTL1-SYMBOLIC-M                  PIC X.
               15  CTL1-DATA-INDICATOR-A.
                 20  CTL1-DATA-INDICATOR-P            PIC X.
                 20  CTL1-DATA-INDICATOR-C            PIC S9(4) COMP-5.
                 20  CTL1-DATA-INDICATOR-O            PIC X.
                 20  CTL1-DATA-INDICATOR-M            PIC X.
               15  CTL1-MASK-PATTERN-A.
                 20  CTL1-MASK-PATTERN-P              PIC X.
                 20  CTL1-MASK-PATTERN-C              PIC S9(4) COMP-5.
                 20  CTL1-MASK-PATTERN-O              PIC X.
                 20  CTL1-MASK-PATTERN-M              PIC X.
               15  CTL1-SUPPRESS-LEADING-A.
                 20  CTL1-SUPPRESS-LEADING-P          PIC X.
                 20  CTL1-SUPPRESS-LEADING-C          PIC S9(4) COMP-5.
                 20  CTL1-SUPPRESS-LEADING-O          PIC X.
                 20  CTL1-SUPPRESS-LEADING-M          PIC X.
               15  CTL1-SUPPRESS-TRAILING-A.
                 20  CTL1-SUPPRESS-TRAILING-P         PIC X.
                 20  CTL1-SUPPRESS-TRAILING-C         PIC S9(4) COMP-5.
                 20  CTL1-SUPPRESS-TRAILING-O         PIC X.
                 20  CTL1-SUPPRESS-TRAILING-M         PIC X.
               15  CTL1-SEGMENTS-LEFT-A.
                 20  CTL1-SEGMENTS-LEFT-P             PIC X.
                 20  CTL1-SEGMENTS-LEFT-C             PIC S9(4) COMP-5.
                 20  CTL1-SEGMENTS-LEFT-O             PIC X.
                 20  CTL1-SEGMENTS-LEFT-M             PIC X.
               15  CTL1-SEGMENTS-RIGHT-A.
                 20  CTL1-SEGMENTS-RIGHT-P            PIC X.
                 20  CTL1-SEGMENTS-RIGHT-C            PIC S9(4) COMP-5.
                 20  CTL1-SEGMENTS-RIGHT-O            PIC X.
                 20  CTL1-SEGMENTS-RIGHT-M            PIC X.
               15  CTL1-TEST-DATA-A.
                 20  CTL1-TEST-DATA-P                 PIC X.
                 20  CTL1-TEST-DATA-C                 PIC S9(4) COMP-5.
                 20  CTL1-TEST-DATA-O                 PIC X.
                 20  CTL1-TEST-DATA-M                 PIC X.
               15  CTL1-TEST-DISPLAY-A.
                 20  CTL1-TEST-DISPLAY-P              PIC X.
                 20  CTL1-TEST-DISPLAY-C              PIC S9(4) COMP-5.
                 20  CTL1-TEST-DISPLAY-O              PIC X.
                 20  CTL1-TEST-DISPLAY-M              PIC X.
               15  CTL1-EACH-CHARACTER-A.
                 20  CTL1-EACH-CHARACTER-P            PIC X.
                 20  CTL1-EACH-CHARACTER-C            PIC S9(4) COMP-5.
                 20  CTL1-EACH-CHARACTER-O            PIC X.
                 20  CTL1-EACH-CHARACTER-M            PIC X.
               15  CTL1-CUSTOM-THOUSANDS-A.
                 20  CTL1-CUSTOM-THOUSANDS-P          PIC X.
                 20  CTL1-CUSTOM-THOUSANDS-C          PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-THOUSANDS-O          PIC X.
                 20  CTL1-CUSTOM-THOUSANDS-M          PIC X.
               15  CTL1-CUSTOM-DECIMAL-A.
                 20  CTL1-CUSTOM-DECIMAL-P            PIC X.
                 20  CTL1-CUSTOM-DECIMAL-C            PIC S9(4) COMP-5.
                 20  CTL1-CUSTOM-DECIMAL-O            PIC X.
                 20  CTL1-CUSTOM-DECIMAL-M            PIC X.
               15  CTL1-DATE-TIME-A.
                 20  CTL1-DATE-TIME-P                 PIC X.
                 20  CTL1-DATE-TIME-C                 PIC S9(4) COMP-5.
                 20  CTL1-DATE-TIME-O                 PIC X.
                 20  CTL1-DATE-TIME-M                 PIC X.
               15  CTL1-DATE-PICKER-A.
                 20  CTL1-DATE-PICKER-P               PIC X.
                 20  CTL1-DATE-PICKER-C               PIC S9(4) COMP-5.
                 20  CTL1-DATE-PICKER-O               PIC X.
                 20  CTL1-DATE-PICKER-M               PIC X.
               15  CTL1-TIME-SEPARATOR-A.
                 20  CTL1-TIME-SEPARATOR-P            PIC X.
                 20  CTL1-TIME-SEPARATOR-C            PIC S9(4) COMP-5.
                 20  CTL1-TIME-SEPARATOR-O            PIC X.
                 20  CTL1-TIME-SEPARATOR-M            PIC X.
               15  CTL1-TIME-SEPARATOR-CHAR-A.
                 20  CTL1-TIME-SEPARATOR-CHAR-P       PIC X.
                 20  CTL1-TIME-SEPARATOR-CHAR-C       PIC S9(4) COMP-5.
                 20  CTL1-TIME-SEPARATOR-CHAR-O       PIC X.
                 20  CTL1-TIME-SEPARATOR-CHAR-M       PIC X.
               15  CTL1-DATE-SEPARATOR-A.
                 20  CTL1-DATE-SEPARATOR-P            PIC X.
                 20  CTL1-DATE-SEPARATOR-C            PIC S9(4) COMP-5.
                 20  CTL1-DATE-SEPARATOR-O            PIC X.
                 20  CTL1-DATE-SEPARATOR-M            PIC X.
               15  CTL1-DATE-SEPARATOR-CHAR-A.
                 20  CTL1-DATE-SEPARATOR-CHAR-P       PIC X.
                 20  CTL1-DATE-SEPARATOR-CHAR-C       PIC S9(4) COMP-5.
                 20  CTL1-DATE-SEPARATOR-CHAR-O       PIC X.
                 20  CTL1-DATE-SEPARATOR-CHAR-M       PIC X.
               15  CTL1-LOCALE-SEPARATORS-A.
                 20  CTL1-LOCALE-SEPARATORS-P         PIC X.
                 20  CTL1-LOCALE-SEPARATORS-C         PIC S9(4) COMP-5.
                 20  CTL1-LOCALE-SEPARATORS-O         PIC X.
                 20  CTL1-LOCALE-SEPARATORS-M         PIC X.
               15  CTL1-ARROWS-A.
                 20  CTL1-ARROWS-P                    PIC X.
                 20  CTL1-ARROWS-C                    PIC S9(4) COMP-5.
                 20  CTL1-ARROWS-O                    PIC X.
                 20  CTL1-ARROWS-M                    PIC X.
               15  CTL1-CALENDAR-A.
                 20  CTL1-CALENDAR-P                  PIC X.
                 20  CTL1-CALENDAR-C                  PIC S9(4) COMP-5.
                 20  CTL1-CALENDAR-O                  PIC X.
                 20  CTL1-CALENDAR-M                  PIC X.
               15  CTL1-LONG-DATE-A.
                 20  CTL1-LONG-DATE-P                 PIC X.
                 20  CTL1-LONG-DATE-C                 PIC S9(4) COMP-5.
                 20  CTL1-LONG-DATE-O                 PIC X.
                 20  CTL1-LONG-DATE-M                 PIC X.
               15  CTL1-SHORT-DATE-A.
                 20  CTL1-SHORT-DATE-P                PIC X.
                 20  CTL1-SHORT-DATE-C                PIC S9(4) COMP-5.
                 20  CTL1-SHORT-DATE-O                PIC X.
                 20  CTL1-SHORT-DATE-M                PIC X.
               15  CTL1-24-HOURS-A.
                 20  CTL1-24-HOURS-P                  PIC X.
                 20  CTL1-24-HOURS-C                  PIC S9(4) COMP-5.
                 20  CTL1-24-HOURS-O                  PIC X.
                 20  CTL1-24-HOURS-M                  PIC X.
               15  CTL1-AM-PM-A.
                 20  CTL1-AM-PM-P                     PIC X.
                 20  CTL1-AM-PM-C                     PIC S9(4) COMP-5.
                 20  CTL1-AM-PM-O                     PIC X.
                 20  CTL1-AM-PM-M                     PIC X.
               15  CTL1-HHMM-A.
                 20  CTL1-HHMM-P                      PIC X.
                 20  CTL1-HHMM-C                      PIC S9(4) COMP-5.
                 20  CTL1-HHMM-O                      PIC X.
                 20  CTL1-HHMM-M                      PIC X.
               15  CTL1-HHMMSS-A.
                 20  CTL1-HHMMSS-P                    PIC X.
                 20  CTL1-HHMMSS-C                    PIC S9(4) COMP-5.
                 20  CTL1-HHMMSS-O                    PIC X.
                 20  CTL1-HHMMSS-M                    PIC X.
               15  CTL1-MMDDYY-A.
                 20  CTL1-MMDDYY-P                    PIC X.
                 20  CTL1-MMDDYY-C                    PIC S9(4) COMP-5.
                 20  CTL1-MMDDYY-O                    PIC X.
                 20  CTL1-MMDDYY-M                    PIC X.
               15  CTL1-MMDDCCYY-A.
                 20  CTL1-MMDDCCYY-P                  PIC X.
                 20  CTL1-MMDDCCYY-C                  PIC S9(4) COMP-5.
                 20  CTL1-MMDDCCYY-O                  PIC X.
                 20  CTL1-MMDDCCYY-M                  PIC X.
               15  CTL1-YYMMDD-A.
                 20  CTL1-YYMMDD-P                    PIC X.
                 20  CTL1-YYMMDD-C                    PIC S9(4) COMP-5.
                 20  CTL1-YYMMDD-O                    PIC X.
                 20  CTL1-YYMMDD-M                    PIC X.
               15  CTL1-CCYYMMDD-A.
                 20  CTL1-CCYYMMDD-P                  PIC X.
                 20  CTL1-CCYYMMDD-C                  PIC S9(4) COMP-5.
                 20  CTL1-CCYYMMDD-O                  PIC X.
                 20  CTL1-CCYYMMDD-M                  PIC X.
               15  CTL1-DDMMCCYY-A.
                 20  CTL1-DDMMCCYY-P                  PIC X.
                 20  CTL1-DDMMCCYY-C                  PIC S9(4) COMP-5.
                 20  CTL1-DDMMCCYY-O                  PIC X.
                 20  CTL1-DDMMCCYY-M                  PIC X.
               15  CTL1-DDMMYY-A.
                 20  CTL1-DDMMYY-P                    PIC X.
                 20  CTL1-DDMMYY-C                    PIC S9(4) COMP-5.
                 20  CTL1-DDMMYY-O                    PIC X.
                 20  CTL1-DDMMYY-M                    PIC X.
               15  CTL1-DATE-FIELD-A.
                 20  CTL1-DATE-FIELD-P                PIC X.
                 20  CTL1-DATE-FIELD-C                PIC S9(4) COMP-5.
                 20  CTL1-DATE-FIELD-O                PIC X.
                 20  CTL1-DATE-FIELD-M                PIC X.
               15  CTL1-TIME-FIELD-A.
                 20  CTL1-TIME-FIELD-P                PIC X.
                 20  CTL1-TIME-FIELD-C                PIC S9(4) COMP-5.
                 20  CTL1-TIME-FIELD-O                PIC X.
                 20  CTL1-TIME-FIELD-M                PIC X.
               15  CTL1-AUTOSKIP-A.
                 20  CTL1-AUTOSKIP-P                  PIC X.
                 20  CTL1-AUTOSKIP-C                  PIC S9(4) COMP-5.
                 20  CTL1-AUTOSKIP-O                  PIC X.
                 20  CTL1-AUTOSKIP-M                  PIC X.
               15  CTL1-WINDOWS-TIME-A.
                 20  CTL1-WINDOWS-TIME-P              PIC X.
                 20  CTL1-WINDOWS-TIME-C              PIC S9(4) COMP-5.
                 20  CTL1-WINDOWS-TIME-O              PIC X.
                 20  CTL1-WINDOWS-TIME-M              PIC X.
               15  CTL1-BLANK-DATE-A.
                 20  CTL1-BLANK-DATE-P                PIC X.
                 20  CTL1-BLANK-DATE-C                PIC S9(4) COMP-5.
                 20  CTL1-BLANK-DATE-O                PIC X.
                 20  CTL1-BLANK-DATE-M                PIC X.
               15  CTL1-UNPROTECTED-A.
                 20  CTL1-UNPROTECTED-P               PIC X.
                 20  CTL1-UNPROTECTED-C               PIC S9(4) COMP-5.
                 20  CTL1-UNPROTECTED-O               PIC X.
                 20  CTL1-UNPROTECTED-M               PIC X.
               15  CTL1-PROTECTED-GRAY-A.
                 20  CTL1-PROTECTED-GRAY-P            PIC X.
                 20  CTL1-PROTECTED-GRAY-C            PIC S9(4) COMP-5.
                 20  CTL1-PROTECTED-GRAY-O            PIC X.
                 20  CTL1-PROTECTED-GRAY-M            PIC X.
               15  CTL1-PROTECTED-A.
                 20  CTL1-PROTECTED-P                 PIC X.
                 20  CTL1-PROTECTED-C                 PIC S9(4) COMP-5.
                 20  CTL1-PROTECTED-O                 PIC X.
                 20  CTL1-PROTECTED-M                 PIC X.
               15  CTL1-OUTPUT-ONLY-A.
                 20  CTL1-OUTPUT-ONLY-P               PIC X.
                 20  CTL1-OUTPUT-ONLY-C               PIC S9(4) COMP-5.
                 20  CTL1-OUTPUT-ONLY-O               PIC X.
                 20  CTL1-OUTPUT-ONLY-M               PIC X.
               15  CTL1-EACH-SELECTION-A.
                 20  CTL1-EACH-SELECTION-P            PIC X.
                 20  CTL1-EACH-SELECTION-C            PIC S9(4) COMP-5.
                 20  CTL1-EACH-SELECTION-O            PIC X.
                 20  CTL1-EACH-SELECTION-M            PIC X.
               15  CTL1-CURRENCY-A.
                 20  CTL1-CURRENCY-P                  PIC X.
                 20  CTL1-CURRENCY-C                  PIC S9(4) COMP-5.
                 20  CTL1-CURRENCY-O                  PIC X.
                 20  CTL1-CURRENCY-M                  PIC X.
               15  CTL1-PERCENT-A.
                 20  CTL1-PERCENT-P                   PIC X.
                 20  CTL1-PERCENT-C                   PIC S9(4) COMP-5.
                 20  CTL1-PERCENT-O                   PIC X.
                 20  CTL1-PERCENT-M                   PIC X.
               15  CTL1-NO-SYMBOL-A.
                 20  CTL1-NO-SYMBOL-P                 PIC X.
                 20  CTL1-NO-SYMBOL-C                 PIC S9(4) COMP-5.
                 20  CTL1-NO-SYMBOL-O                 PIC X.
                 20  CTL1-NO-SYMBOL-M                 PIC X.
               15  CTL1-TIME-PICKER-A.
                 20  CTL1-TIME-PICKER-P               PIC X.
                 20  CTL1-TIME-PICKER-C               PIC S9(4) COMP-5.
                 20  CTL1-TIME-PICKER-O               PIC X.
                 20  CTL1-TIME-PICKER-M               PIC X.
               15  CTL1-BEEP-FULL-A.
                 20  CTL1-BEEP-FULL-P                 PIC X.
                 20  CTL1-BEEP-FULL-C                 PIC S9(4) COMP-5.
                 20  CTL1-BEEP-FULL-O                 PIC X.
                 20  CTL1-BEEP-FULL-M                 PIC X.
               15  CTL1-SELECT-ON-FOCUS-A.
                 20  CTL1-SELECT-ON-FOCUS-P           PIC X.
                 20  CTL1-SELECT-ON-FOCUS-C           PIC S9(4) COMP-5.
                 20  CTL1-SELECT-ON-FOCUS-O           PIC X.
                 20  CTL1-SELECT-ON-FOCUS-M           PIC X.
               15  CTL1-OVERTYPE-A.
                 20  CTL1-OVERTYPE-P                  PIC X.
                 20  CTL1-OVERTYPE-C                  PIC S9(4) COMP-5.
                 20  CTL1-OVERTYPE-O                  PIC X.
                 20  CTL1-OVERTYPE-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL1-ATTRIBUTE-TABLE.
               15  PQVECTL1-ATTRIBUTE-BLOCK
                                       OCCURS 124 INDEXED PQVECTL1-IDX.
                 20  PQVECTL1-FIELD-PAINT             PIC X.
                 20  PQVECTL1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL1-FIELD-OPTION            PIC X.
                 20  PQVECTL1-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL1-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL1-DIS-VALUES                PIC X.
                 88  PQVECTL1-VALUES-DISABLED         VALUE 'Y'.
                 88  PQVECTL1-VALUES-ENABLED          VALUE ' '.
                 88  PQVECTL1-VALUES-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVECTL1-DIS-TOOL-TIP              PIC X.
                 88  PQVECTL1-TOOL-TIP-DISABLED       VALUE 'Y'.
                 88  PQVECTL1-TOOL-TIP-ENABLED        VALUE ' '.
                 88  PQVECTL1-TOOL-TIP-FOCUSED        VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVECTL1-DIS-TEST-MASK             PIC X.
                 88  PQVECTL1-TEST-MASK-DISABLED      VALUE 'Y'.
                 88  PQVECTL1-TEST-MASK-ENABLED       VALUE ' '.
                 88  PQVECTL1-TEST-MASK-FOCUSED       VALUE 'F'.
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
             10  PQVECTL1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(23) VALUE
              'Edit Control Properties'.
               15  M--VALUES                         PIC X(14) VALUE
              'Specify values'.
               15  M--TOOL-TIP                       PIC X(2) VALUE
              '&?'.
               15  M--TEST-MASK                      PIC X(4) VALUE
              'Test'.
               15  M--F12-KEY                        PIC X(3) VALUE
              'F12'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(7) VALUE
              'PICTURE'.
               15  C--CTL-0006                       PIC X(45) VALUE
              'Type of data accepted/displayed by this field'.
               15  C--CTL1-NUMERIC                   PIC X(7) VALUE
              'Numeric'.
               15  C--CTL1-SYMBOLIC                  PIC X(16) VALUE
              'Symbolic-numeric'.
               15  C--CTL1-NON-NUMERIC               PIC X(11) VALUE
              'Non-numeric'.
               15  C--CTL1-HEXADECIMAL               PIC X(11) VALUE
              'Hexadecimal'.
               15  C--CTL1-DATE-TIME                 PIC X(9) VALUE
              'Date/Time'.
               15  C--CTL-0018                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL1-TAB-STOP                  PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL1-AUTOSKIP                  PIC X(18) VALUE
              'Autoskip when full'.
               15  C--CTL1-BEEP-FULL                 PIC X(9) VALUE
              'Beep full'.
               15  C--CTL-0022                       PIC X(10) VALUE
              'Protection'.
               15  C--CTL1-UNPROTECTED               PIC X(20) VALUE
              'Unprotected - normal'.
               15  C--CTL1-PROTECTED-GRAY            PIC X(20) VALUE
              'Protected and grayed'.
               15  C--CTL1-PROTECTED                 PIC X(20) VALUE
              'Protected NOT grayed'.
               15  C--CTL1-OUTPUT-ONLY               PIC X(11) VALUE
              'Output only'.
               15  C--CTL-0027                       PIC X(12) VALUE
              'VALUE clause'.
               15  C--CTL1-LOW-VALUE                 PIC X(9) VALUE
              'LOW-VALUE'.
               15  C--CTL1-SPACE                     PIC X(5) VALUE
              'SPACE'.
               15  C--CTL1-ZERO                      PIC X(4) VALUE
              'ZERO'.
               15  C--CTL1-CUSTOM-VALUE              PIC X(7) VALUE
              'Custom:'.
               15  C--CTL-0033                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0034                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL1-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL1-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL1-HORIZONTAL-SCROLL         PIC X(26) VALUE
              'Allow horizontal scrolling'.
               15  C--CTL1-ON-TOP                    PIC X(13) VALUE
              'Always on top'.
               15  C--CTL1-PERSISTENT                PIC X(23) VALUE
              'Selection is persistent'.
               15  C--CTL1-STATIC-EDGE               PIC X(17) VALUE
              'Static appearance'.
               15  C--CTL-0041                       PIC X(29) VALUE
              'Position content horizontally'.
               15  C--CTL1-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL1-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL1-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0045                       PIC X(38) VALUE
              'Return to program when... (Hot Fields)'.
               15  C--CTL1-LEAVING                   PIC X(16) VALUE
              'Leaving (always)'.
               15  C--CTL1-LEAVING-MODIFIED          PIC X(21) VALUE
              'Leaving (if modified)'.
               15  C--CTL1-FULL                      PIC X(13) VALUE
              'Field is full'.
               15  C--CTL1-ENTERING                  PIC X(14) VALUE
              'Entering field'.
               15  C--CTL1-EACH-CHARACTER            PIC X(29) VALUE
              'After each character is typed'.
               15  C--CTL1-EACH-SELECTION            PIC X(27) VALUE
              'EACH time selection changes'.
               15  C--CTL-0052                       PIC X(15) VALUE
              'Data validation'.
               15  C--CTL1-VALIDATED                 PIC X(14) VALUE
              'Data validated'.
               15  C--CTL-0054                       PIC X(14) VALUE
              'Specify values'.
               15  C--CTL-0055                       PIC X(2) VALUE
              '&?'.
               15  C--CTL1-SELECT-ON-FOCUS           PIC X(61) VALUE
              'Contents are automatically selected when field receive' &
              's focus'.
               15  C--CTL1-OVERTYPE                  PIC X(41) VALUE
              'Set Overtype Mode ON when field has focus'.
               15  C--CTL-0058                       PIC X(16) VALUE
              'Acceptable Data:'.
               15  C--CTL-0059                       PIC X(19) VALUE
              'Characters accepted'.
               15  C--CTL1-ANY-CHARACTER             PIC X(13) VALUE
              'Any character'.
               15  C--CTL1-ALPHABETIC                PIC X(15) VALUE
              'Alphabetic only'.
               15  C--CTL1-ALPHANUMERIC              PIC X(17) VALUE
              'Alphanumeric only'.
               15  C--CTL1-NUMERIC-ONLY              PIC X(12) VALUE
              'Numeric only'.
               15  C--CTL-0064                       PIC X(16) VALUE
              'Upper/Lower case'.
               15  C--CTL1-MIXED-CASE                PIC X(10) VALUE
              'Mixed case'.
               15  C--CTL1-LOWER-CASE                PIC X(15) VALUE
              'Force lowercase'.
               15  C--CTL1-UPPER-CASE                PIC X(15) VALUE
              'Force UPPERCASE'.
               15  C--CTL1-FIRST-UPPER               PIC X(20) VALUE
              'First Char Uppercase'.
               15  C--CTL-0069                       PIC X(13) VALUE
              'Miscellaneous'.
               15  C--CTL1-PASSWORD                  PIC X(23) VALUE
              'Password (displays ***)'.
               15  C--CTL1-OEMCONVERT                PIC X(10) VALUE
              'OEMCONVERT'.
               15  C--CTL1-LEFT-TO-RIGHT             PIC X(19) VALUE
              'Reads left-to-right'.
               15  C--CTL1-RIGHT-TO-LEFT             PIC X(19) VALUE
              'Reads right-to-left'.
               15  C--CTL-0074                       PIC X(19) VALUE
              'Thousand separators'.
               15  C--CTL1-THOUSANDS-INTEGER         PIC X(22) VALUE
              'Use in integer portion'.
               15  C--CTL1-THOUSANDS-DECIMAL         PIC X(22) VALUE
              'Use in decimal portion'.
               15  C--CTL-0077                       PIC X(18) VALUE
              'Fix/Float decimal:'.
               15  C--CTL1-FLOAT                     PIC X(27) VALUE
              'Float: 123=123.0 (Standard)'.
               15  C--CTL1-FIXED                     PIC X(15) VALUE
              'Fixed: 123=1.23'.
               15  C--CTL-0080                       PIC X(16) VALUE
              'Zero suppression'.
               15  C--CTL1-ZERO-BEFORE-POINT         PIC X(31) VALUE
              'Show 0 if < 1:  0.99 (Standard)'.
               15  C--CTL1-NO-LEADING-ZERO           PIC X(18) VALUE
              'Suppress leading 0'.
               15  C--CTL1-LEADING-ZEROS             PIC X(23) VALUE
              'All leading 0:  0000.99'.
               15  C--CTL1-ASTERISKS                 PIC X(22) VALUE
              'Replace leading 0 by *'.
               15  C--CTL1-NO-TRAILING-ZERO          PIC X(19) VALUE
              'Suppress trailing 0'.
               15  C--CTL1-BLANK-IF-ZERO             PIC X(22) VALUE
              'Field is blank if zero'.
               15  C--CTL-0087                       PIC X(18) VALUE
              'Sign style and use'.
               15  C--CTL1-SIGN-NEGATIVE             PIC X(26) VALUE
              'Show if negative (default)'.
               15  C--CTL1-SIGN-POSITIVE             PIC X(22) VALUE
              'Show if positive value'.
               15  C--CTL-0090                       PIC X(22) VALUE
              'Sign type and location'.
               15  C--CTL1-SIGN-LEADING              PIC X(15) VALUE
              'Sign is leading'.
               15  C--CTL1-SIGN-TRAILING             PIC X(16) VALUE
              'Sign is trailing'.
               15  C--CTL1-SIGN-PARENS               PIC X(23) VALUE
              'Negative is parens  ( )'.
               15  C--CTL1-SIGN-SPACE                PIC X(39) VALUE
              'Sign is separated from value by a space'.
               15  C--CTL-0095                       PIC X(19) VALUE
              'Currency / Percent:'.
               15  C--CTL1-NO-SYMBOL                 PIC X(14) VALUE
              'Use no symbols'.
               15  C--CTL1-CURRENCY                  PIC X(19) VALUE
              'Use currency symbol'.
               15  C--CTL1-PERCENT                   PIC X(18) VALUE
              'Use percent symbol'.
               15  C--CTL1-CURRENCY-SPACE            PIC X(17) VALUE
              'Separate by space'.
               15  C--CTL1-CURRENCY-PREFIX           PIC X(25) VALUE
              'Currency is prefix: $1.00'.
               15  C--CTL1-CURRENCY-SUFFIX           PIC X(25) VALUE
              'Currency is suffix: 1.00$'.
               15  C--CTL1-SIGN-PRECEDES             PIC X(21) VALUE
              'Sign precedes: -$1.00'.
               15  C--CTL1-SIGN-FOLLOWS              PIC X(24) VALUE
              'Sign follows:     $-1.00'.
               15  C--CTL-0104                       PIC X(14) VALUE
              'Custom symbols'.
               15  C--CTL1-LOCALE-SYMBOLS            PIC X(29) VALUE
              'Use locale symbols (standard)'.
               15  C--CTL1-CUSTOM-SYMBOLS            PIC X(19) VALUE
              'Use custom symbols:'.
               15  C--CTL-0107                       PIC X(23) VALUE
              'Use custom symbols for:'.
               15  C--CTL1-CUSTOM-THOUSANDS          PIC X(19) VALUE
              'Thousands separator'.
               15  C--CTL1-CUSTOM-DECIMAL            PIC X(17) VALUE
              'Decimal separator'.
               15  C--CTL-0112                       PIC X(23) VALUE
              'Use custom symbols for:'.
               15  C--CTL1-CUSTOM-CURRENCY           PIC X(15) VALUE
              'Currency symbol'.
               15  C--CTL1-CUSTOM-NEGATIVE           PIC X(13) VALUE
              'Negative sign'.
               15  C--CTL1-CUSTOM-POSITIVE           PIC X(13) VALUE
              'Positive sign'.
               15  C--CTL-0119                       PIC X(46) VALUE
              'Character in the mask used as a data indicator'.
               15  C--CTL-0121                       PIC X(12) VALUE
              'Mask pattern'.
               15  C--CTL1-SUPPRESS-LEADING          PIC X(27) VALUE
              'Suppress leading insertions'.
               15  C--CTL1-SUPPRESS-TRAILING         PIC X(28) VALUE
              'Suppress trailing insertions'.
               15  C--CTL1-SEGMENTS-LEFT             PIC X(46) VALUE
              'Suppress blank/zero segments at left (leading)'.
               15  C--CTL1-SEGMENTS-RIGHT            PIC X(48) VALUE
              'Suppress blank/zero segments at right (trailing)'.
               15  C--CTL-0127                       PIC X(113) VALUE
              'The character you use for a data indicator can not be ' &
              'used as an insertion character but may appear in user ' &
              'data.'.
               15  C--CTL-0128                       PIC X(14) VALUE
              'Test your mask'.
               15  C--CTL-0129                       PIC X(4) VALUE
              'Data'.
               15  C--CTL-0131                       PIC X(7) VALUE
              'Display'.
               15  C--CTL-0133                       PIC X(4) VALUE
              'Test'.
               15  C--CTL-0134                       PIC X(23) VALUE
              'COBOL (internal) format'.
               15  C--CTL1-LOCALE-SEPARATORS         PIC X(31) VALUE
              'Use locale date/time separators'.
               15  C--CTL1-DATE-SEPARATOR            PIC X(21) VALUE
              'Custom date separator'.
               15  C--CTL1-TIME-SEPARATOR            PIC X(21) VALUE
              'Custom time separator'.
               15  C--CTL1-DATE-FIELD                PIC X(10) VALUE
              'Date field'.
               15  C--CTL1-TIME-FIELD                PIC X(10) VALUE
              'Time field'.
               15  C--CTL1-CCYYMMDD                  PIC X(8) VALUE
              'CCYYMMDD'.
               15  C--CTL1-YYMMDD                    PIC X(6) VALUE
              'YYMMDD'.
               15  C--CTL1-MMDDCCYY                  PIC X(8) VALUE
              'MMDDCCYY'.
               15  C--CTL1-MMDDYY                    PIC X(6) VALUE
              'MMDDYY'.
               15  C--CTL1-DDMMCCYY                  PIC X(8) VALUE
              'DDMMCCYY'.
               15  C--CTL1-DDMMYY                    PIC X(6) VALUE
              'DDMMYY'.
               15  C--CTL1-HHMMSS                    PIC X(14) VALUE
              'HHMMSS  (24Hr)'.
               15  C--CTL1-HHMM                      PIC X(13) VALUE
              'HHMM   (24Hr)'.
               15  C--CTL-0150                       PIC X(23) VALUE
              'Display (output) format'.
               15  C--CTL1-DATE-PICKER               PIC X(23) VALUE
              'Use date picker control'.
               15  C--CTL1-SHORT-DATE                PIC X(25) VALUE
              'Numeric format (99/99/99)'.
               15  C--CTL1-LONG-DATE                 PIC X(24) VALUE
              'Friday, January 27, 2000'.
               15  C--CTL1-CALENDAR                  PIC X(8) VALUE
              'Calendar'.
               15  C--CTL1-ARROWS                    PIC X(7) VALUE
              ' Arrows'.
               15  C--CTL1-BLANK-DATE                PIC X(20) VALUE
              'Date blank when zero'.
               15  C--CTL1-TIME-PICKER               PIC X(23) VALUE
              'Use time picker control'.
               15  C--CTL1-AM-PM                     PIC X(5) VALUE
              'AM/PM'.
               15  C--CTL1-WINDOWS-TIME              PIC X(20) VALUE
              'Use Windows settings'.
               15  C--CTL1-24-HOURS                  PIC X(5) VALUE
              '24Hr.'.
               15  C--CTL-0161                       PIC X(143) VALUE
              'When Date/Time Pickers are NOT used you will get a reg' &
              'ular date/time display with elements in the standard o' &
              'rder for your locale, with masking.'.
               15  H--CTL1-NUMERIC                   PIC X(65) VALUE
              'Quantitave fields, Money, Counts, Ages, Values, Measur' &
              'ements etc.'.
               15  H--CTL1-NON-NUMERIC               PIC X(51) VALUE
              'Alph-Numeric data, Names, labels, etc.  No Masking.'.
               15  H--CTL1-HEXADECIMAL               PIC X(53) VALUE
              'Displays and accepts Hexidecimal strings only 0-1,A-F'.
               15  H--CTL1-VALIDATED                 PIC X(60) VALUE
              'Causes QV to restrict data entry to a specific set of ' &
              'values'.
               15  H--CTL1-NAME                      PIC X(35) VALUE
              'A Valid COBOL data name is required'.
               15  H--CTL1-SYMBOLIC                  PIC X(50) VALUE
              'Phone numbers, Zip Codes, SSNs, etc. Integer Only.'.
               15  H--CTL1-DATA-INDICATOR            PIC X(53) VALUE
              'Anythingotherthanthischaracterisaninsertioncharacter.'.
               15  H--CTL1-MASK-PATTERN              PIC X(40) VALUE
              'Examples: (999) 999-9999    HHxxMMxxSSxx'.
               15  H--CTL1-SUPPRESS-LEADING          PIC X(62) VALUE
              'Suppress leading insertions when numeric data not long' &
              ' enougn.'.
               15  H--CTL1-SUPPRESS-TRAILING         PIC X(65) VALUE
              'Suppress Trailing Insertions when Character data not l' &
              'ong enough.'.
               15  H--CTL1-SEGMENTS-LEFT             PIC X(78) VALUE
              'Example: Mask (999) 999-9999 does not show leading (99' &
              '9) with 7 bytes of data.'.
               15  H--CTL1-SEGMENTS-RIGHT            PIC X(71) VALUE
              'Example: Mask 99999-9999 (zip code) Shows 56649 when d' &
              'ata is 566490000.'.
               15  H--CTL1-TEST-DATA                 PIC X(51) VALUE
              'Enter test data here (must be valid for field type)'.
               15  H--CTL1-EACH-CHARACTER            PIC X(62) VALUE
              'Used Mostly for Legacy code conversion. QUORVEL type R' &
              ' fields.'.
               15  H--CTL1-DATE-PICKER               PIC X(48) VALUE
              'Date Picker only vailable for 8 byte date fields'.
               15  H--CTL1-ARROWS                    PIC X(70) VALUE
              'Up/Down arrows appear at right of field. Keyboard shor' &
              'tcuts also work.'.
               15  H--CTL1-CALENDAR                  PIC X(46) VALUE
              'An interactive Pop-Down calandar is available.'.
               15  H--CTL1-AUTOSKIP                  PIC X(51) VALUE
              'Cursor jumps to next field when this field is full.'.
               15  H--CTL1-PROTECTED-GRAY            PIC X(46) VALUE
              'Content Grayed out, caret may not enter field.'.
               15  H--CTL1-PROTECTED                 PIC X(55) VALUE
              'Not Gray, your colors apply, Caret may not enter field.'.
               15  H--CTL1-OUTPUT-ONLY               PIC X(80) VALUE
              'Your colors apply, Caret may enter field for Copy, but' &
              ' not paste, no data entry.'.
               15  H--CTL1-BEEP-FULL                 PIC X(55) VALUE
              'Beep each time a character is types when field is full.'.
               15  H--CTL1-SELECT-ON-FOCUS           PIC X(74) VALUE
              'Select contents upon focus is windows standard, but ca' &
              'n lead to accidents.'.
               15  H--CTL1-OVERTYPE                  PIC X(69) VALUE
              'Overtype OFF is the windows standard, user selectable ' &
              'via Insert key.'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(19) VALUE
              'Appearance/Behavior'.
               15  P--PAGE-03                        PIC X(11) VALUE
              'Non-numeric'.
               15  P--PAGE-04                        PIC X(14) VALUE
              'Numeric format'.
               15  P--PAGE-05                        PIC X(14) VALUE
              'Signs/Currency'.
               15  P--PAGE-06                        PIC X(14) VALUE
              'Custom symbols'.
               15  P--PAGE-07                        PIC X(7) VALUE
              'Masking'.
               15  P--PAGE-08                        PIC X(9) VALUE
              'Date/Time'.
               15  T--VALUES                         PIC X(39) VALUE
              'Specify the legal values of this field.'.
               15  T--TOOL-TIP                       PIC X(58) VALUE
              'Edit the Status Bar Prompt / Tool Tip help for this fi' &
              'eld.'.
               15  T--TEST-MASK                      PIC X(41) VALUE
              'Click here to test mask and data entered.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF142A00009818000005007114000001000000F8010000896B14' &
            X'00002A030000AE0381B80382240322C232010000380100003E0100' &
            X'00560100001C0500000408000034080000340800004C0800004C'.
           05  FILLER                                PIC X(80) VALUE
            X'080000F1290000112A0000A1290000112A0000122A0000122A0000' &
            X'122A2E810103818F038B01000800A1007C0001000407862E010000' &
            X'2E010A81F30381C81781042F87122A0000010001038317001803'.
           05  FILLER                                PIC X(80) VALUE
            X'830E00260383020028038304002C038303002F0383160045038110' &
            X'07815503810707815C03832D0089038307009003831000A003830B' &
            X'00AB03830B00B60381092581BF03831000CF03830E00DD038312'.
           05  FILLER                                PIC X(80) VALUE
            X'00EF03830900F803B70A000201000014001601000014002A010000' &
            X'14003E0100000B00490100000C005501000009005E010000050063' &
            X'0100000400670100000707FF6E0100000C007A0100000A008401'.
           05  FILLER                                PIC X(80) VALUE
            X'00000C00900100001100A10100001A00BB0100000D00C801000017' &
            X'00DF0100001100F00100001D000D0200000C001902000006001F02' &
            X'00000D002C020000260052020000100062020000150077020000'.
           05  FILLER                                PIC X(80) VALUE
            X'0D00840200000E00920200001D00AF0200001B00CA0200000F00D9' &
            X'0200000E00E7FF0200000E00F50200000200F70200003D00340300' &
            X'0029005D03000010006D0300001300800300000D008D0300000F'.
           05  FILLER                                PIC X(80) VALUE
            X'009C0300001100AD0300000C00B90300001000C90300000A00D303' &
            X'00000F00E20300000F00F10300001400050400000D001204000017' &
            X'00290400000A003304000013004604000013005904000013006C'.
           05  FILLER                                PIC X(80) VALUE
            X'04FF00001600820400001600980400001200AA0400001B00C50400' &
            X'000F00D40400001000E40400001F00030500001200150500001700' &
            X'2C05000016004205000013005505000016006B05000012007D05'.
           05  FILLER                                PIC X(80) VALUE
            X'00001A00970500001600AD0500001600C30500000F00D205000010' &
            X'00E20500001700F90500002700200600001300330600CA000E0041' &
            X'0600001300540600001200660600001100770600001900900600'.
           05  FILLER                                PIC X(80) VALUE
            X'001900A90600001500BE0600001800D60600000E00E40600001D00' &
            X'0107000013001407000017002B0700001307853E07000011078B4F' &
            X'0700001700660700000F0785750700000D0785820700000D0785'.
           05  FILLER                                PIC X(80) VALUE
            X'8F0700002E0785BD0700000C07A9C90700001B00E40700001C0000' &
            X'0800002E002E08000030005E0800007100CF0800000E00DD080000' &
            X'040785E1080000070797E80800000400EC080000170003090000'.
           05  FILLER                                PIC X(80) VALUE
            X'1F0022090000150785370900001507FF4C0900000A00560900000A' &
            X'006009000008006809000006006E09000008007609000006007C09' &
            X'000008008409000006008A0900000E00980900000D00A5090000'.
           05  FILLER                                PIC X(80) VALUE
            X'1700BC0900001700D30900001900EC0900001800040A000008000C' &
            X'0A00000700130A00001400270A000017003E0A00000500430A0000' &
            X'1400570A000005005C960A00008F00EB0A000041002C0B000033'.
           05  FILLER                                PIC X(80) VALUE
            X'005F0B0000357F85940B00003C1F85D00B0000237F7F05AFF30B00' &
            X'003200250C000035005A0C00002800820C00003E00C00C00004100' &
            X'010D00004E004F0D00004700960D0000330785C90D00003E1385'.
           05  FILLER                                PIC X(80) VALUE
            X'070E0000301F8B370E000046007D0E00002E5585AB0E0000331391' &
            X'DE0E00002E000C0F00003700430F0000501FD3930F00003700CA0F' &
            X'00004A0014100000450059100000070060100000130073100000'.
           05  FILLER                                PIC X(80) VALUE
            X'0B007E1000000E008C1000000E009A1000000E00A81000000700AF' &
            X'1000000900B81000002700DF1000003A00191100002907830A0001' &
            X'1781B303811E0384070001500F830700010F8103038109038138'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F830100010581CD03831E001F03813D03810703' &
            X'817203810C0384880081500D8541000700010F8103038114038134' &
            X'038108058201500F830100010581EB038312002003813D038112'.
           05  FILLER                                PIC X(80) VALUE
            X'03814603810C0384800880500D8541000A000113811F0381B30381' &
            X'240384070001500F83040001058101038301000103810303812703' &
            X'812603810A0384092003500B8780004100040001058770010000'.
           05  FILLER                                PIC X(80) VALUE
            X'01004B03812C03812703813D03810A0384092001500B8780004100' &
            X'040001058102038301000203816B03812703813403810A03840920' &
            X'01500B8780004100040001058103038301000303810303812F03'.
           05  FILLER                                PIC X(80) VALUE
            X'813103810A0384092001500B87800041000400010587D301000001' &
            X'005703813603812F03812C03810A0384092001500B878000410001' &
            X'00010587520100000F004903810303813903813303810B038480'.
           05  FILLER                                PIC X(80) VALUE
            X'0880500D854100010001058104038302000403813803813903810E' &
            X'03810C0384820081500B87400000010100010587610100000F004A' &
            X'03814903813903811C03810B0384800880500D85410001000105'.
           05  FILLER                                PIC X(80) VALUE
            X'8106038302000503816703813903810E03810C0384820081500B87' &
            X'40000001010001058108038305000603817903813903811803810C' &
            X'0384820081500B874000000101000105810D03830A0007038193'.
           05  FILLER                                PIC X(80) VALUE
            X'03813903811C03810B0384800880500D8541000A00011381460381' &
            X'580381230384070001500F830200010581FD038301002103810303' &
            X'814E03815203810A0384032001500D8541000200010587EA0100'.
           05  FILLER                                PIC X(80) VALUE
            X'0001006E03810303815603815203810A0384032001500D85410002' &
            X'00010587F601000001007A03810303815E03815203810A03840320' &
            X'01500D8541000A00010F815B03814603815803812B0384070001'.
           05  FILLER                                PIC X(80) VALUE
            X'500F830400010587ED01000001007103815F03814E03815203810A' &
            X'0384092003500B87800041000400010587EE01000001007203815F' &
            X'03815603815203810A0384092001500B87800041000400010587'.
           05  FILLER                                PIC X(80) VALUE
            X'EF01000001007303815F03815E03815203810A0384092001500B87' &
            X'800041000400010587F001000001007403815F0381670381520381' &
            X'0A0384092001500B87800041000A00011381730381B303811903'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F830400010581C9038301001B03810303817C03812F' &
            X'03810A0384092003500B87800041000400010581CA038301001C03' &
            X'813403817C03811F03810A0384092001500B8780004100040001'.
           05  FILLER                                PIC X(80) VALUE
            X'0581CB038301001D03815603817C03811A03810A0384092001500B' &
            X'87800041000400010581CC038301001E03817203817C0381230381' &
            X'0A0384092001500B87800041000100010581290383A0001A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'9503817B03811A03810C0384800081500D8541000A00021781CA03' &
            X'813C0384070001500F830A00020F81030381060381620381340384' &
            X'070001500F830200020581FF038301002303810703810E03815D'.
           05  FILLER                                PIC X(80) VALUE
            X'0381090384032001500D8541000200020581FE0383010022038107' &
            X'03811503815D0381090384032001500D8541000200020581180383' &
            X'01000903810703811D03815D0381090384032001500D85410002'.
           05  FILLER                                PIC X(80) VALUE
            X'0002058117038301000803810703812403815D0381090384032001' &
            X'500D854100020002068601000001002403810703812C03815D0381' &
            X'090384032001500D854100020002058704010000010028038107'.
           05  FILLER                                PIC X(80) VALUE
            X'03813403815D0381080384032001500D8541000A00020F81690381' &
            X'0603815D0381240384070001500F83040002058701010000010025' &
            X'03816D03811003814103810A0384092003500D85410004000205'.
           05  FILLER                                PIC X(80) VALUE
            X'870201000001002603816D03811903814103810A0384092001500D' &
            X'85410004000205870301000001002703816D03812103814103810A' &
            X'0384092001500D8541000A000213813E0381B303812403840700'.
           05  FILLER                                PIC X(80) VALUE
            X'01500F83020002058121038301001203810303814503815603810A' &
            X'0384032001500D854100020002058122038301001303815B038145' &
            X'03815603810A0384032001500D85410002000205812303830100'.
           05  FILLER                                PIC X(80) VALUE
            X'1403810303814E03815603810A0384032001500D85410002000205' &
            X'8124038301001503815B03814E03815603810A0384032001500D85' &
            X'41000200020587D00100000100540381030381580381AC03810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384032001500D8541000200020587F10100000100750381030381' &
            X'580381AC03810A0384032001500D8541000A00021381640381B303' &
            X'81140384070001500F8302000205812803830100190381030381'.
           05  FILLER                                PIC X(80) VALUE
            X'6D03814603810A0384032001500B87800041000800020D8301004D' &
            X'03816B03813803810E058201500F830800020D8302008C03816B03' &
            X'811F03810E058201500F830200020587F701000001007B07817B'.
           05  FILLER                                PIC X(80) VALUE
            X'0381C503810A0384032001500D8541000200020587F80100000100' &
            X'7C0781840381B303810A0384032001500D8541000A00031781B303' &
            X'81680384070001500F830A00030F810303810803815403812B03'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F8304000305870601000001002A0381070381100381' &
            X'4F03810A0384092003500D85410004000305870701000001002B03' &
            X'810703811903814F03810A0384092001500D8541000400030587'.
           05  FILLER                                PIC X(80) VALUE
            X'0801000001002C03810703812103814F03810A0384092001500D85' &
            X'410004000305870901000001002D03810703812A03814F03810A03' &
            X'84092001500D8541000A00030F815B03810803815403812B0384'.
           05  FILLER                                PIC X(80) VALUE
            X'070001500F8304000305870A01000001002E03815F03811003814F' &
            X'03810A0384092003500D85410004000305870B01000001002F0381' &
            X'5F03811903814F03810A0384092001500D85410004000305870C'.
           05  FILLER                                PIC X(80) VALUE
            X'01000001003003815F03812103814F03810A0384092001500D8541' &
            X'0004000305870D01000001003103815F03812A03814F03810A0384' &
            X'092001500D8541000A00030F81030381350381AC03812F038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F83020003058127038301001803810703813E0381690381' &
            X'0A0384032001500D85410002000305870501000001002903810703' &
            X'814703816903810A0384032001500D8541000400030581250383'.
           05  FILLER                                PIC X(80) VALUE
            X'01001603810703815003816903810A0384092003500D8541000400' &
            X'03058126038301001703810703815903816903810A038409200150' &
            X'0D8541000A00041781B303811C0384070001500F830200040581'.
           05  FILLER                                PIC X(80) VALUE
            X'1F03830100100381030381080381AC03810A0384032001500D8541' &
            X'0002000405812003830100110381030381110381AC03810A038403' &
            X'2001500D8541000A000413811E0381B303811C0384070001500F'.
           05  FILLER                                PIC X(80) VALUE
            X'830400040587500100000100470381030381260381AC03810A0384' &
            X'092003500D85410004000405875101000001004803810303812F03' &
            X'81AC03810A0384092001500D8541000A000413813C0381B30381'.
           05  FILLER                                PIC X(80) VALUE
            X'410384070001500F8304000405811B038301000C03810303814403' &
            X'81AC03810A0384092003500D85410004000405811C038301000D03' &
            X'810303814E0381AC03810A0384092001500D8541000400040581'.
           05  FILLER                                PIC X(80) VALUE
            X'1D038301000E0381030381570381AC03810A0384092001500D8541' &
            X'0004000405811E038301000F0381030381600381AC03810A038409' &
            X'2001500D854100020004058119038301000A0381030381690381'.
           05  FILLER                                PIC X(80) VALUE
            X'AC03810A0384032001500D85410002000405811A038301000B0381' &
            X'030381730381AC03810A0384032001500D8541000A00051781B303' &
            X'81410384070001500F8302000505874D01000001004403810303'.
           05  FILLER                                PIC X(80) VALUE
            X'81080381AC03810A0384032001500B878000410002000505874E01' &
            X'00000100450381030381110381AC03810A0384032001500B878000' &
            X'41000A00050F810303811A0381AC0381240384070001500F8304'.
           05  FILLER                                PIC X(80) VALUE
            X'000505874501000001003C03810703812203814F03810A03840920' &
            X'03500D85410004000505874601000001003D03815B03812203814F' &
            X'03810A0384092001500D85410004000505874701000001003E03'.
           05  FILLER                                PIC X(80) VALUE
            X'810703812B0381A303810A0384092001500D85410002000505874F' &
            X'0100000100460381070381340381A303810A0384032001500D8541' &
            X'000A00051381430381B30381460384070001500F830400050587'.
           05  FILLER                                PIC X(80) VALUE
            X'F401000001007803810303814B0381AC03810A0384092003500B87' &
            X'800041000400050587F20100000100760381030381540381AC0381' &
            X'0A0384092001500B87800041000400050587F301000001007703'.
           05  FILLER                                PIC X(80) VALUE
            X'810303815E0381AC03810A0384092001500B878000410002000505' &
            X'874C0100000100430381030381670381AC03810A0384032001500D' &
            X'85410004000505874801000001003F0381030381700381540381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384092003500D85410004000505874901000001004003815B03' &
            X'817003815403810A0384092001500D85410004000505874A010000' &
            X'01004103810303817903815403810A0384092003500D85410004'.
           05  FILLER                                PIC X(80) VALUE
            X'000505874B01000001004203815B03817903815403810A03840920' &
            X'01500D8541000A00061781B30381610384070001500F8304000605' &
            X'870E0100000100320381030381080381AC03810A038409200350'.
           05  FILLER                                PIC X(80) VALUE
            X'0B878000410004000605870F0100000100330381030381110381AC' &
            X'03810A0384092001500B87800041000A00060F810303811C0381AC' &
            X'03811E0384070001500F830200060587D1010000010055038107'.
           05  FILLER                                PIC X(80) VALUE
            X'03812403814F03810A0384032001500B8780004100010006058714' &
            X'01000001003803815803812303810E03810C0384800081500D8541' &
            X'000200060587D201000001005603810703812F03814F03810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84032001500B878000410001000605871301000001003703815803' &
            X'812E03810E03810C0384800081500D8541000A00060F810303813C' &
            X'0381AC0381230384070001500F83020006058710010000010034'.
           05  FILLER                                PIC X(80) VALUE
            X'03810703814303814F03810A0384032001500B8780004100010006' &
            X'05871501000010003903815803814203813F03810B038480008150' &
            X'0D85410002000605871101000001003503810703814C03814F03'.
           05  FILLER                                PIC X(80) VALUE
            X'810A0384032001500B878000410001000605872501000010003A03' &
            X'815803814B03813F03810B0384800081500D854100020006058712' &
            X'01000001003603810703815503814F03810A0384032001500B87'.
           05  FILLER                                PIC X(80) VALUE
            X'8000410001000605873501000010003B03815803815403813F0381' &
            X'0B0384800081500D85410007000713810103818E03810805820150' &
            X'0F8301000705877101000001004C03819007810E03810C038480'.
           05  FILLER                                PIC X(80) VALUE
            X'0081500B874000410007000713810D03812C038108058201500F83' &
            X'0100070587720100001E004D03812D03810B03818203810C038480' &
            X'0081500B878000410002000705879001000001004E0781170381'.
           05  FILLER                                PIC X(80) VALUE
            X'B303810A0384032001500B87800041000200070587910100000100' &
            X'4F07811F0381B303810A0384032001500B87800041000200070587' &
            X'920100000100500781280381B303810A0384032001500B878000'.
           05  FILLER                                PIC X(80) VALUE
            X'41000200070587930100000100510781300381B303810A03840320' &
            X'01500B87800041000700071381390381B3038114058201500F830A' &
            X'000713814E0381B30381340384070001500F830700070F810303'.
           05  FILLER                                PIC X(80) VALUE
            X'815903811A038108058201500F830100070587940100001E005203' &
            X'811F03815703819003810C0384800081500B87800041000700070F' &
            X'810303816503811A038108058201500F830100070587B2010000'.
           05  FILLER                                PIC X(80) VALUE
            X'1E005303811F03816303819003810C0384800880500D8541000800' &
            X'070D8303001F03817203812C03810E058201500F830A00081781B3' &
            X'0381440384070001500F830200080587D901000001005D038103'.
           05  FILLER                                PIC X(80) VALUE
            X'0381070381AC03810A0384032001500B87800041000200080587D7' &
            X'01000001005B03810303811003814B03810A0384032001500B8780' &
            X'0041000100080587D801000001005C03814F03810F03810A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0B0384800081500D8541000200080587D501000001005903815B03' &
            X'811003814B03810A0384032001500B87800041000100080587D601' &
            X'000001005A0381A703810F03810A03810B0384800081500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'000200080587E801000001006C03810303811A03813403810A0384' &
            X'032001500B87800041000200080587E901000001006D03815B0381' &
            X'1A03813403810A0384032001500B87800041000400080587E501'.
           05  FILLER                                PIC X(80) VALUE
            X'000001006903810303812303812F03810A0384092003500B878000' &
            X'41000400080587E401000001006803813303812303812703810A03' &
            X'84092001500B87800041000400080587E3010000010067038103'.
           05  FILLER                                PIC X(80) VALUE
            X'03812B03812F03810A0384092001500B87800041000400080587E2' &
            X'01000001006603813303812B03812703810A0384092001500B8780' &
            X'0041000400080587E601000001006A03810303813403812F0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384092001500B87800041000400080587E701000001006B0381' &
            X'3303813403812703810A0384092001500B87800041000400080587' &
            X'E101000001006503815B03812303815403810A0384092003500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8541000400080587E001000001006403815B03812B03815403810A' &
            X'0384092001500D8541000A00081381460381B30381350384070001' &
            X'500F830200080587D401000001005803810303814E0381540381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384032001500B87800041000400080587DD0100000100610381' &
            X'0303815603815403810A0384092003500D8541000400080587DC01' &
            X'000001006003810303815E03815403810A0384092001500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'000400080587DB01000001005F03810303816703812803810A0384' &
            X'092003500D8541000400080587DA01000001005E03812D03816703' &
            X'812803810A0384092001500D8541000200080587EC0100000100'.
           05  FILLER                                PIC X(80) VALUE
            X'7003810303817003815403810A0384032001500D85410002000805' &
            X'87F501000001007903815B03814E03815403810A0384032001500B' &
            X'87800041000400080587DF01000001006303815B038156038154'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384092003500D8541000400080587EB01000001006F0381' &
            X'5B03815E03815403810A0384092001500D8541000400080587DE01' &
            X'000001006203815B03816703815403810A0384092001500D8541'.
           05  FILLER                                PIC X(56) VALUE
            X'0007000813817E0381C503811C058201500F833831080D87250300' &
            X'003831070D87270300003831090D892903000039310A00432F8320' &
            X'0000'.

      *                          : Unused but still required in call.  *
       01  PQVECTL1-3.
           05  FILLER                         PIC X.


       01  PQVECTL1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL1-NUMERIC                   PIC 9 VALUE 0.
               88 CTL1-NUMERIC-ON  VALUE 1.
               88 CTL1-NUMERIC-OFF VALUE 0.

           05  CTL1-NON-NUMERIC               PIC 9 VALUE 0.
               88 CTL1-NON-NUMERIC-ON  VALUE 1.
               88 CTL1-NON-NUMERIC-OFF VALUE 0.

           05  CTL1-HEXADECIMAL               PIC 9 VALUE 0.
               88 CTL1-HEXADECIMAL-ON  VALUE 1.
               88 CTL1-HEXADECIMAL-OFF VALUE 0.
           05  CTL1-INTEGER-DIGITS            PIC 9(2) VALUE ZERO.
           05  CTL1-DECIMAL-DIGITS            PIC 9(2) VALUE ZERO.
           05  CTL1-BYTES                     PIC 9(5) VALUE ZERO.
           05  CTL1-BYTES-CAPTION             PIC X(10) VALUE SPACE.

           05  CTL1-ON-TOP                    PIC 9 VALUE 0.
               88 CTL1-ON-TOP-ON  VALUE 1.
               88 CTL1-ON-TOP-OFF VALUE 0.

           05  CTL1-HORIZONTAL-SCROLL         PIC 9 VALUE 0.
               88 CTL1-HORIZONTAL-SCROLL-ON  VALUE 1.
               88 CTL1-HORIZONTAL-SCROLL-OFF VALUE 0.

           05  CTL1-NO-TRAILING-ZERO          PIC 9 VALUE 0.
               88 CTL1-NO-TRAILING-ZERO-ON  VALUE 1.
               88 CTL1-NO-TRAILING-ZERO-OFF VALUE 0.

           05  CTL1-BLANK-IF-ZERO             PIC 9 VALUE 0.
               88 CTL1-BLANK-IF-ZERO-ON  VALUE 1.
               88 CTL1-BLANK-IF-ZERO-OFF VALUE 0.

           05  CTL1-ZERO-BEFORE-POINT         PIC 9 VALUE 0.
               88 CTL1-ZERO-BEFORE-POINT-ON  VALUE 1.
               88 CTL1-ZERO-BEFORE-POINT-OFF VALUE 0.

           05  CTL1-NO-LEADING-ZERO           PIC 9 VALUE 0.
               88 CTL1-NO-LEADING-ZERO-ON  VALUE 1.
               88 CTL1-NO-LEADING-ZERO-OFF VALUE 0.

           05  CTL1-LEADING-ZEROS             PIC 9 VALUE 0.
               88 CTL1-LEADING-ZEROS-ON  VALUE 1.
               88 CTL1-LEADING-ZEROS-OFF VALUE 0.

           05  CTL1-ASTERISKS                 PIC 9 VALUE 0.
               88 CTL1-ASTERISKS-ON  VALUE 1.
               88 CTL1-ASTERISKS-OFF VALUE 0.

           05  CTL1-THOUSANDS-INTEGER         PIC 9 VALUE 0.
               88 CTL1-THOUSANDS-INTEGER-ON  VALUE 1.
               88 CTL1-THOUSANDS-INTEGER-OFF VALUE 0.

           05  CTL1-THOUSANDS-DECIMAL         PIC 9 VALUE 0.
               88 CTL1-THOUSANDS-DECIMAL-ON  VALUE 1.
               88 CTL1-THOUSANDS-DECIMAL-OFF VALUE 0.

           05  CTL1-LEAVING                   PIC 9 VALUE 0.
               88 CTL1-LEAVING-ON  VALUE 1.
               88 CTL1-LEAVING-OFF VALUE 0.

           05  CTL1-LEAVING-MODIFIED          PIC 9 VALUE 0.
               88 CTL1-LEAVING-MODIFIED-ON  VALUE 1.
               88 CTL1-LEAVING-MODIFIED-OFF VALUE 0.

           05  CTL1-FULL                      PIC 9 VALUE 0.
               88 CTL1-FULL-ON  VALUE 1.
               88 CTL1-FULL-OFF VALUE 0.

           05  CTL1-ENTERING                  PIC 9 VALUE 0.
               88 CTL1-ENTERING-ON  VALUE 1.
               88 CTL1-ENTERING-OFF VALUE 0.

           05  CTL1-LEFT-TO-RIGHT             PIC 9 VALUE 0.
               88 CTL1-LEFT-TO-RIGHT-ON  VALUE 1.
               88 CTL1-LEFT-TO-RIGHT-OFF VALUE 0.

           05  CTL1-RIGHT-TO-LEFT             PIC 9 VALUE 0.
               88 CTL1-RIGHT-TO-LEFT-ON  VALUE 1.
               88 CTL1-RIGHT-TO-LEFT-OFF VALUE 0.

           05  CTL1-PASSWORD                  PIC 9 VALUE 0.
               88 CTL1-PASSWORD-ON  VALUE 1.
               88 CTL1-PASSWORD-OFF VALUE 0.

           05  CTL1-VALIDATED                 PIC 9 VALUE 0.
               88 CTL1-VALIDATED-ON  VALUE 1.
               88 CTL1-VALIDATED-OFF VALUE 0.
           05  CTL1-VALUE                     PIC X(160) VALUE SPACE.

           05  CTL1-LOW-VALUE                 PIC 9 VALUE 0.
               88 CTL1-LOW-VALUE-ON  VALUE 1.
               88 CTL1-LOW-VALUE-OFF VALUE 0.

           05  CTL1-SPACE                     PIC 9 VALUE 0.
               88 CTL1-SPACE-ON  VALUE 1.
               88 CTL1-SPACE-OFF VALUE 0.

           05  CTL1-ZERO                      PIC 9 VALUE 0.
               88 CTL1-ZERO-ON  VALUE 1.
               88 CTL1-ZERO-OFF VALUE 0.

           05  CTL1-CUSTOM-VALUE              PIC 9 VALUE 0.
               88 CTL1-CUSTOM-VALUE-ON  VALUE 1.
               88 CTL1-CUSTOM-VALUE-OFF VALUE 0.
           05  CTL1-NAME                      PIC X(30) VALUE SPACE.
           05  CTL1-PICTURE                   PIC X(18) VALUE SPACE.

           05  CTL1-TAB-STOP                  PIC 9 VALUE 0.
               88 CTL1-TAB-STOP-ON  VALUE 1.
               88 CTL1-TAB-STOP-OFF VALUE 0.

           05  CTL1-SUNKEN                    PIC 9 VALUE 0.
               88 CTL1-SUNKEN-ON  VALUE 1.
               88 CTL1-SUNKEN-OFF VALUE 0.

           05  CTL1-BORDER                    PIC 9 VALUE 0.
               88 CTL1-BORDER-ON  VALUE 1.
               88 CTL1-BORDER-OFF VALUE 0.

           05  CTL1-PERSISTENT                PIC 9 VALUE 0.
               88 CTL1-PERSISTENT-ON  VALUE 1.
               88 CTL1-PERSISTENT-OFF VALUE 0.

           05  CTL1-LEFT                      PIC 9 VALUE 0.
               88 CTL1-LEFT-ON  VALUE 1.
               88 CTL1-LEFT-OFF VALUE 0.

           05  CTL1-CENTER                    PIC 9 VALUE 0.
               88 CTL1-CENTER-ON  VALUE 1.
               88 CTL1-CENTER-OFF VALUE 0.

           05  CTL1-RIGHT                     PIC 9 VALUE 0.
               88 CTL1-RIGHT-ON  VALUE 1.
               88 CTL1-RIGHT-OFF VALUE 0.

           05  CTL1-STATIC-EDGE               PIC 9 VALUE 0.
               88 CTL1-STATIC-EDGE-ON  VALUE 1.
               88 CTL1-STATIC-EDGE-OFF VALUE 0.

           05  CTL1-OEMCONVERT                PIC 9 VALUE 0.
               88 CTL1-OEMCONVERT-ON  VALUE 1.
               88 CTL1-OEMCONVERT-OFF VALUE 0.

           05  CTL1-ANY-CHARACTER             PIC 9 VALUE 0.
               88 CTL1-ANY-CHARACTER-ON  VALUE 1.
               88 CTL1-ANY-CHARACTER-OFF VALUE 0.

           05  CTL1-ALPHABETIC                PIC 9 VALUE 0.
               88 CTL1-ALPHABETIC-ON  VALUE 1.
               88 CTL1-ALPHABETIC-OFF VALUE 0.

           05  CTL1-ALPHANUMERIC              PIC 9 VALUE 0.
               88 CTL1-ALPHANUMERIC-ON  VALUE 1.
               88 CTL1-ALPHANUMERIC-OFF VALUE 0.

           05  CTL1-NUMERIC-ONLY              PIC 9 VALUE 0.
               88 CTL1-NUMERIC-ONLY-ON  VALUE 1.
               88 CTL1-NUMERIC-ONLY-OFF VALUE 0.

           05  CTL1-MIXED-CASE                PIC 9 VALUE 0.
               88 CTL1-MIXED-CASE-ON  VALUE 1.
               88 CTL1-MIXED-CASE-OFF VALUE 0.

           05  CTL1-LOWER-CASE                PIC 9 VALUE 0.
               88 CTL1-LOWER-CASE-ON  VALUE 1.
               88 CTL1-LOWER-CASE-OFF VALUE 0.

           05  CTL1-UPPER-CASE                PIC 9 VALUE 0.
               88 CTL1-UPPER-CASE-ON  VALUE 1.
               88 CTL1-UPPER-CASE-OFF VALUE 0.

           05  CTL1-FIRST-UPPER               PIC 9 VALUE 0.
               88 CTL1-FIRST-UPPER-ON  VALUE 1.
               88 CTL1-FIRST-UPPER-OFF VALUE 0.

           05  CTL1-LOCALE-SYMBOLS            PIC 9 VALUE 0.
               88 CTL1-LOCALE-SYMBOLS-ON  VALUE 1.
               88 CTL1-LOCALE-SYMBOLS-OFF VALUE 0.

           05  CTL1-CUSTOM-SYMBOLS            PIC 9 VALUE 0.
               88 CTL1-CUSTOM-SYMBOLS-ON  VALUE 1.
               88 CTL1-CUSTOM-SYMBOLS-OFF VALUE 0.

           05  CTL1-CUSTOM-CURRENCY           PIC 9 VALUE 0.
               88 CTL1-CUSTOM-CURRENCY-ON  VALUE 1.
               88 CTL1-CUSTOM-CURRENCY-OFF VALUE 0.

           05  CTL1-CUSTOM-NEGATIVE           PIC 9 VALUE 0.
               88 CTL1-CUSTOM-NEGATIVE-ON  VALUE 1.
               88 CTL1-CUSTOM-NEGATIVE-OFF VALUE 0.

           05  CTL1-CUSTOM-POSITIVE           PIC 9 VALUE 0.
               88 CTL1-CUSTOM-POSITIVE-ON  VALUE 1.
               88 CTL1-CUSTOM-POSITIVE-OFF VALUE 0.
           05  CTL1-DECIMAL-CHARACTER         PIC X(1) VALUE SPACE.
           05  CTL1-THOUSANDS-CHARACTER       PIC X(1) VALUE SPACE.
           05  CTL1-CURRENCY-TEXT             PIC X(16) VALUE SPACE.
           05  CTL1-NEGATIVE-TEXT             PIC X(16) VALUE SPACE.
           05  CTL1-POSITIVE-TEXT             PIC X(16) VALUE SPACE.

           05  CTL1-SIGN-LEADING              PIC 9 VALUE 0.
               88 CTL1-SIGN-LEADING-ON  VALUE 1.
               88 CTL1-SIGN-LEADING-OFF VALUE 0.

           05  CTL1-SIGN-TRAILING             PIC 9 VALUE 0.
               88 CTL1-SIGN-TRAILING-ON  VALUE 1.
               88 CTL1-SIGN-TRAILING-OFF VALUE 0.

           05  CTL1-SIGN-PARENS               PIC 9 VALUE 0.
               88 CTL1-SIGN-PARENS-ON  VALUE 1.
               88 CTL1-SIGN-PARENS-OFF VALUE 0.

           05  CTL1-CURRENCY-PREFIX           PIC 9 VALUE 0.
               88 CTL1-CURRENCY-PREFIX-ON  VALUE 1.
               88 CTL1-CURRENCY-PREFIX-OFF VALUE 0.

           05  CTL1-CURRENCY-SUFFIX           PIC 9 VALUE 0.
               88 CTL1-CURRENCY-SUFFIX-ON  VALUE 1.
               88 CTL1-CURRENCY-SUFFIX-OFF VALUE 0.

           05  CTL1-SIGN-PRECEDES             PIC 9 VALUE 0.
               88 CTL1-SIGN-PRECEDES-ON  VALUE 1.
               88 CTL1-SIGN-PRECEDES-OFF VALUE 0.

           05  CTL1-SIGN-FOLLOWS              PIC 9 VALUE 0.
               88 CTL1-SIGN-FOLLOWS-ON  VALUE 1.
               88 CTL1-SIGN-FOLLOWS-OFF VALUE 0.

           05  CTL1-CURRENCY-SPACE            PIC 9 VALUE 0.
               88 CTL1-CURRENCY-SPACE-ON  VALUE 1.
               88 CTL1-CURRENCY-SPACE-OFF VALUE 0.

           05  CTL1-SIGN-NEGATIVE             PIC 9 VALUE 0.
               88 CTL1-SIGN-NEGATIVE-ON  VALUE 1.
               88 CTL1-SIGN-NEGATIVE-OFF VALUE 0.

           05  CTL1-SIGN-POSITIVE             PIC 9 VALUE 0.
               88 CTL1-SIGN-POSITIVE-ON  VALUE 1.
               88 CTL1-SIGN-POSITIVE-OFF VALUE 0.

           05  CTL1-SIGN-SPACE                PIC 9 VALUE 0.
               88 CTL1-SIGN-SPACE-ON  VALUE 1.
               88 CTL1-SIGN-SPACE-OFF VALUE 0.

           05  CTL1-FLOAT                     PIC 9 VALUE 0.
               88 CTL1-FLOAT-ON  VALUE 1.
               88 CTL1-FLOAT-OFF VALUE 0.

           05  CTL1-FIXED                     PIC 9 VALUE 0.
               88 CTL1-FIXED-ON  VALUE 1.
               88 CTL1-FIXED-OFF VALUE 0.
           05  CTL1-INTEGER-CAPTION           PIC X(15) VALUE SPACE.
           05  CTL1-DECIMAL-CAPTION           PIC X(15) VALUE SPACE.

           05  CTL1-SYMBOLIC                  PIC 9 VALUE 0.
               88 CTL1-SYMBOLIC-ON  VALUE 1.
               88 CTL1-SYMBOLIC-OFF VALUE 0.
           05  CTL1-DATA-INDICATOR            PIC X(1) VALUE SPACE.
           05  CTL1-MASK-PATTERN              PIC X(30) VALUE SPACE.

           05  CTL1-SUPPRESS-LEADING          PIC 9 VALUE 0.
               88 CTL1-SUPPRESS-LEADING-ON  VALUE 1.
               88 CTL1-SUPPRESS-LEADING-OFF VALUE 0.

           05  CTL1-SUPPRESS-TRAILING         PIC 9 VALUE 0.
               88 CTL1-SUPPRESS-TRAILING-ON  VALUE 1.
               88 CTL1-SUPPRESS-TRAILING-OFF VALUE 0.

           05  CTL1-SEGMENTS-LEFT             PIC 9 VALUE 0.
               88 CTL1-SEGMENTS-LEFT-ON  VALUE 1.
               88 CTL1-SEGMENTS-LEFT-OFF VALUE 0.

           05  CTL1-SEGMENTS-RIGHT            PIC 9 VALUE 0.
               88 CTL1-SEGMENTS-RIGHT-ON  VALUE 1.
               88 CTL1-SEGMENTS-RIGHT-OFF VALUE 0.
           05  CTL1-TEST-DATA                 PIC X(30) VALUE SPACE.
           05  CTL1-TEST-DISPLAY              PIC X(30) VALUE SPACE.

           05  CTL1-EACH-CHARACTER            PIC 9 VALUE 0.
               88 CTL1-EACH-CHARACTER-ON  VALUE 1.
               88 CTL1-EACH-CHARACTER-OFF VALUE 0.

           05  CTL1-CUSTOM-THOUSANDS          PIC 9 VALUE 0.
               88 CTL1-CUSTOM-THOUSANDS-ON  VALUE 1.
               88 CTL1-CUSTOM-THOUSANDS-OFF VALUE 0.

           05  CTL1-CUSTOM-DECIMAL            PIC 9 VALUE 0.
               88 CTL1-CUSTOM-DECIMAL-ON  VALUE 1.
               88 CTL1-CUSTOM-DECIMAL-OFF VALUE 0.

           05  CTL1-DATE-TIME                 PIC 9 VALUE 0.
               88 CTL1-DATE-TIME-ON  VALUE 1.
               88 CTL1-DATE-TIME-OFF VALUE 0.

           05  CTL1-DATE-PICKER               PIC 9 VALUE 0.
               88 CTL1-DATE-PICKER-ON  VALUE 1.
               88 CTL1-DATE-PICKER-OFF VALUE 0.

           05  CTL1-TIME-SEPARATOR            PIC 9 VALUE 0.
               88 CTL1-TIME-SEPARATOR-ON  VALUE 1.
               88 CTL1-TIME-SEPARATOR-OFF VALUE 0.
           05  CTL1-TIME-SEPARATOR-CHAR       PIC X(1) VALUE SPACE.

           05  CTL1-DATE-SEPARATOR            PIC 9 VALUE 0.
               88 CTL1-DATE-SEPARATOR-ON  VALUE 1.
               88 CTL1-DATE-SEPARATOR-OFF VALUE 0.
           05  CTL1-DATE-SEPARATOR-CHAR       PIC X(1) VALUE SPACE.

           05  CTL1-LOCALE-SEPARATORS         PIC 9 VALUE 0.
               88 CTL1-LOCALE-SEPARATORS-ON  VALUE 1.
               88 CTL1-LOCALE-SEPARATORS-OFF VALUE 0.

           05  CTL1-ARROWS                    PIC 9 VALUE 0.
               88 CTL1-ARROWS-ON  VALUE 1.
               88 CTL1-ARROWS-OFF VALUE 0.

           05  CTL1-CALENDAR                  PIC 9 VALUE 0.
               88 CTL1-CALENDAR-ON  VALUE 1.
               88 CTL1-CALENDAR-OFF VALUE 0.

           05  CTL1-LONG-DATE                 PIC 9 VALUE 0.
               88 CTL1-LONG-DATE-ON  VALUE 1.
               88 CTL1-LONG-DATE-OFF VALUE 0.

           05  CTL1-SHORT-DATE                PIC 9 VALUE 0.
               88 CTL1-SHORT-DATE-ON  VALUE 1.
               88 CTL1-SHORT-DATE-OFF VALUE 0.

           05  CTL1-24-HOURS                  PIC 9 VALUE 0.
               88 CTL1-24-HOURS-ON  VALUE 1.
               88 CTL1-24-HOURS-OFF VALUE 0.

           05  CTL1-AM-PM                     PIC 9 VALUE 0.
               88 CTL1-AM-PM-ON  VALUE 1.
               88 CTL1-AM-PM-OFF VALUE 0.

           05  CTL1-HHMM                      PIC 9 VALUE 0.
               88 CTL1-HHMM-ON  VALUE 1.
               88 CTL1-HHMM-OFF VALUE 0.

           05  CTL1-HHMMSS                    PIC 9 VALUE 0.
               88 CTL1-HHMMSS-ON  VALUE 1.
               88 CTL1-HHMMSS-OFF VALUE 0.

           05  CTL1-MMDDYY                    PIC 9 VALUE 0.
               88 CTL1-MMDDYY-ON  VALUE 1.
               88 CTL1-MMDDYY-OFF VALUE 0.

           05  CTL1-MMDDCCYY                  PIC 9 VALUE 0.
               88 CTL1-MMDDCCYY-ON  VALUE 1.
               88 CTL1-MMDDCCYY-OFF VALUE 0.

           05  CTL1-YYMMDD                    PIC 9 VALUE 0.
               88 CTL1-YYMMDD-ON  VALUE 1.
               88 CTL1-YYMMDD-OFF VALUE 0.

           05  CTL1-CCYYMMDD                  PIC 9 VALUE 0.
               88 CTL1-CCYYMMDD-ON  VALUE 1.
               88 CTL1-CCYYMMDD-OFF VALUE 0.

           05  CTL1-DDMMCCYY                  PIC 9 VALUE 0.
               88 CTL1-DDMMCCYY-ON  VALUE 1.
               88 CTL1-DDMMCCYY-OFF VALUE 0.

           05  CTL1-DDMMYY                    PIC 9 VALUE 0.
               88 CTL1-DDMMYY-ON  VALUE 1.
               88 CTL1-DDMMYY-OFF VALUE 0.

           05  CTL1-DATE-FIELD                PIC 9 VALUE 0.
               88 CTL1-DATE-FIELD-ON  VALUE 1.
               88 CTL1-DATE-FIELD-OFF VALUE 0.

           05  CTL1-TIME-FIELD                PIC 9 VALUE 0.
               88 CTL1-TIME-FIELD-ON  VALUE 1.
               88 CTL1-TIME-FIELD-OFF VALUE 0.

           05  CTL1-AUTOSKIP                  PIC 9 VALUE 0.
               88 CTL1-AUTOSKIP-ON  VALUE 1.
               88 CTL1-AUTOSKIP-OFF VALUE 0.

           05  CTL1-WINDOWS-TIME              PIC 9 VALUE 0.
               88 CTL1-WINDOWS-TIME-ON  VALUE 1.
               88 CTL1-WINDOWS-TIME-OFF VALUE 0.

           05  CTL1-BLANK-DATE                PIC 9 VALUE 0.
               88 CTL1-BLANK-DATE-ON  VALUE 1.
               88 CTL1-BLANK-DATE-OFF VALUE 0.

           05  CTL1-UNPROTECTED               PIC 9 VALUE 0.
               88 CTL1-UNPROTECTED-ON  VALUE 1.
               88 CTL1-UNPROTECTED-OFF VALUE 0.

           05  CTL1-PROTECTED-GRAY            PIC 9 VALUE 0.
               88 CTL1-PROTECTED-GRAY-ON  VALUE 1.
               88 CTL1-PROTECTED-GRAY-OFF VALUE 0.

           05  CTL1-PROTECTED                 PIC 9 VALUE 0.
               88 CTL1-PROTECTED-ON  VALUE 1.
               88 CTL1-PROTECTED-OFF VALUE 0.

           05  CTL1-OUTPUT-ONLY               PIC 9 VALUE 0.
               88 CTL1-OUTPUT-ONLY-ON  VALUE 1.
               88 CTL1-OUTPUT-ONLY-OFF VALUE 0.

           05  CTL1-EACH-SELECTION            PIC 9 VALUE 0.
               88 CTL1-EACH-SELECTION-ON  VALUE 1.
               88 CTL1-EACH-SELECTION-OFF VALUE 0.

           05  CTL1-CURRENCY                  PIC 9 VALUE 0.
               88 CTL1-CURRENCY-ON  VALUE 1.
               88 CTL1-CURRENCY-OFF VALUE 0.

           05  CTL1-PERCENT                   PIC 9 VALUE 0.
               88 CTL1-PERCENT-ON  VALUE 1.
               88 CTL1-PERCENT-OFF VALUE 0.

           05  CTL1-NO-SYMBOL                 PIC 9 VALUE 0.
               88 CTL1-NO-SYMBOL-ON  VALUE 1.
               88 CTL1-NO-SYMBOL-OFF VALUE 0.

           05  CTL1-TIME-PICKER               PIC 9 VALUE 0.
               88 CTL1-TIME-PICKER-ON  VALUE 1.
               88 CTL1-TIME-PICKER-OFF VALUE 0.

           05  CTL1-BEEP-FULL                 PIC 9 VALUE 0.
               88 CTL1-BEEP-FULL-ON  VALUE 1.
               88 CTL1-BEEP-FULL-OFF VALUE 0.

           05  CTL1-SELECT-ON-FOCUS           PIC 9 VALUE 0.
               88 CTL1-SELECT-ON-FOCUS-ON  VALUE 1.
               88 CTL1-SELECT-ON-FOCUS-OFF VALUE 0.

           05  CTL1-OVERTYPE                  PIC 9 VALUE 0.
               88 CTL1-OVERTYPE-ON  VALUE 1.
               88 CTL1-OVERTYPE-OFF VALUE 0.
      *
