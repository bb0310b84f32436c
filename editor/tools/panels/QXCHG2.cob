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
      *:-            Panel Name: QXCHG2      Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 14276          *
      *:-            RuntimeRev: 9           Fields...: 83             *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXCHG2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXCHG2-1-HEADER.
             10  QXCHG2-CURRENT-PANELSET.
               15  QXCHG2-PANEL-NAME        PIC X(8) VALUE 'QXCHG2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QXCHG2-WORKING-SET        PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXCHG2-EVENT-ID            PIC S9(4) COMP-5 VALUE 0.
               88  QXCHG2-EVENT-AUTO-RETURN            VALUE 0.
               88  QXCHG2-EVENT-INACTIVATED            VALUE 8901.
               88  QXCHG2-EVENT-ACTIVATED              VALUE 8900.
               88  QXCHG2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXCHG2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXCHG2-EVENT-PSHEET-OK              VALUE 8020.
               88  QXCHG2-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  QXCHG2-EVENT-PSHEET-APPLY           VALUE 8022.
               88  QXCHG2-EVENT-PSHEET-HELP            VALUE 8023.
               88  QXCHG2-SEL-BG                       VALUE 2.
               88  QXCHG2-SEL-FG                       VALUE 1.
               88  QXCHG2-SEL-BASE                     VALUE 3.
               88  QXCHG2-SEL-FONT                     VALUE 6.
               88  QXCHG2-SEL-FIELD-BG                 VALUE 4.
               88  QXCHG2-SEL-FIELD-FG                 VALUE 5.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  QXCHG2-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88  QXCHG2-SELECTOR-RETURN  VALUES 6001 THRU 6999.
               88 XCHG2-OLD-KEY-1-S              VALUE 6017.
               88 XCHG2-NEW-KEY-1-S              VALUE 6018.
               88 XCHG2-OLD-KEY-2-S              VALUE 6019.
               88 XCHG2-NEW-KEY-2-S              VALUE 6022.
               88 XCHG2-OLD-KEY-3-S              VALUE 6020.
               88 XCHG2-NEW-KEY-3-S              VALUE 6021.
               88 XCHG2-OLD-KEY-4-S              VALUE 6023.
               88 XCHG2-NEW-KEY-4-S              VALUE 6024.
               88 XCHG2-BG-L-H                   VALUE 1025.
               88 XCHG2-BG-R-H                   VALUE 1026.
               88 XCHG2-BG-I-H                   VALUE 1061.
               88 XCHG2-FG-L-H                   VALUE 1027.
               88 XCHG2-FG-R-H                   VALUE 1028.
               88 XCHG2-FG-I-H                   VALUE 1062.
               88 XCHG2-BASE-L-H                 VALUE 1029.
               88 XCHG2-BASE-R-H                 VALUE 1030.
               88 XCHG2-BASE-I-H                 VALUE 1063.
               88 XCHG2-FONT-KEEP-H              VALUE 1075.
               88 XCHG2-FONT-DEFAULT-H           VALUE 1076.
               88 XCHG2-FONT-IMPOSE-H            VALUE 1077.
               88 XCHG2-FIELD-BG-L-H             VALUE 1067.
               88 XCHG2-FIELD-BG-R-H             VALUE 1068.
               88 XCHG2-FIELD-BG-I-H             VALUE 1069.
               88 XCHG2-FIELD-FG-L-H             VALUE 1071.
               88 XCHG2-FIELD-FG-R-H             VALUE 1072.
               88 XCHG2-FIELD-FG-I-H             VALUE 1073.
               88 XCHG2-BLIND-KEY-1-S            VALUE 6031.
               88 XCHG2-BLIND-KEY-2-S            VALUE 6032.
               88 XCHG2-BLIND-KEY-3-S            VALUE 6033.
               88 XCHG2-BLIND-KEY-4-S            VALUE 6034.
               88 XCHG2-BLIND-KEY-5-S            VALUE 6039.
               88 XCHG2-BLIND-KEY-6-S            VALUE 6041.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXCHG2-DISPLAY-OPTION      PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXCHG2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXCHG2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXCHG2-DO-CLOSE                     VALUE 2.
               88  QXCHG2-DO-MINIMIZE                  VALUE 3.
               88  QXCHG2-DO-MAXIMIZE                  VALUE 4.
               88  QXCHG2-DO-RESTORE                   VALUE 5.
               88  QXCHG2-DO-ACTIVATE                  VALUE 6.
               88  QXCHG2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXCHG2-ACTIVATED-PANELSET.
               15  QXCHG2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXCHG2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXCHG2-HWND                 PIC X(4) VALUE LOW-VALUES.
             10  QXCHG2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 83.
             10  FILLER                     PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QXCHG2-ACTIVE-FIELD-DATA.
               15  QXCHG2-ACTIVE-FIELD-ID    PIC S9(4) COMP-5 VALUE 0.
               15  QXCHG2-INSERT-POINT       PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QXCHG2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXCHG2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXCHG2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXCHG2-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXCHG2-MESSAGE-BEEP-RED             VALUE 41.
               88  QXCHG2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXCHG2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXCHG2-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXCHG2-MESSAGE-SILENT-RED           VALUE 51.
               88  QXCHG2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXCHG2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXCHG2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXCHG2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXCHG2-SIZE-POSITION.
      *                         : In Pixels
               15  QXCHG2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXCHG2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXCHG2-WIDTH            PIC S9(9) COMP-5 VALUE 344.
               15  QXCHG2-HEIGHT           PIC S9(9) COMP-5 VALUE 290.

           05  QXCHG2-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  QXCHG2-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 6.
             10  QXCHG2-PAGE-FLAGS PIC X(6) VALUE LOW-VALUES.
             10  FILLER REDEFINES QXCHG2-PAGE-FLAGS.
               15  QXCHG2-PAGE-FLAG OCCURS 6 INDEXED QXCHG2-PF PIC X.
                 88  QXCHG2-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  QXCHG2-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  QXCHG2-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QXCHG2-ATTRIBUTE-TABLE PIC X(415) VALUE LOW-VALUES.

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
      *                         :      QXCHG2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QXCHG2-ATTRIBUTE-TABLE.
               15  XCHG2-SEARCH-1-A.
                 20  XCHG2-SEARCH-1-P                 PIC X.
                 20  XCHG2-SEARCH-1-C                 PIC S9(4) COMP-5.
                 20  XCHG2-SEARCH-1-O                 PIC X.
                 20  XCHG2-SEARCH-1-M                 PIC X.
               15  XCHG2-REPLACE-1-A.
                 20  XCHG2-REPLACE-1-P                PIC X.
                 20  XCHG2-REPLACE-1-C                PIC S9(4) COMP-5.
                 20  XCHG2-REPLACE-1-O                PIC X.
                 20  XCHG2-REPLACE-1-M                PIC X.
               15  XCHG2-SEARCH-2-A.
                 20  XCHG2-SEARCH-2-P                 PIC X.
                 20  XCHG2-SEARCH-2-C                 PIC S9(4) COMP-5.
                 20  XCHG2-SEARCH-2-O                 PIC X.
                 20  XCHG2-SEARCH-2-M                 PIC X.
               15  XCHG2-REPLACE-2-A.
                 20  XCHG2-REPLACE-2-P                PIC X.
                 20  XCHG2-REPLACE-2-C                PIC S9(4) COMP-5.
                 20  XCHG2-REPLACE-2-O                PIC X.
                 20  XCHG2-REPLACE-2-M                PIC X.
               15  XCHG2-SEARCH-3-A.
                 20  XCHG2-SEARCH-3-P                 PIC X.
                 20  XCHG2-SEARCH-3-C                 PIC S9(4) COMP-5.
                 20  XCHG2-SEARCH-3-O                 PIC X.
                 20  XCHG2-SEARCH-3-M                 PIC X.
               15  XCHG2-REPLACE-3-A.
                 20  XCHG2-REPLACE-3-P                PIC X.
                 20  XCHG2-REPLACE-3-C                PIC S9(4) COMP-5.
                 20  XCHG2-REPLACE-3-O                PIC X.
                 20  XCHG2-REPLACE-3-M                PIC X.
               15  XCHG2-SEARCH-4-A.
                 20  XCHG2-SEARCH-4-P                 PIC X.
                 20  XCHG2-SEARCH-4-C                 PIC S9(4) COMP-5.
                 20  XCHG2-SEARCH-4-O                 PIC X.
                 20  XCHG2-SEARCH-4-M                 PIC X.
               15  XCHG2-REPLACE-4-A.
                 20  XCHG2-REPLACE-4-P                PIC X.
                 20  XCHG2-REPLACE-4-C                PIC S9(4) COMP-5.
                 20  XCHG2-REPLACE-4-O                PIC X.
                 20  XCHG2-REPLACE-4-M                PIC X.
               15  XCHG2-OLD-NAME-1-A.
                 20  XCHG2-OLD-NAME-1-P               PIC X.
                 20  XCHG2-OLD-NAME-1-C               PIC S9(4) COMP-5.
                 20  XCHG2-OLD-NAME-1-O               PIC X.
                 20  XCHG2-OLD-NAME-1-M               PIC X.
               15  XCHG2-NEW-NAME-1-A.
                 20  XCHG2-NEW-NAME-1-P               PIC X.
                 20  XCHG2-NEW-NAME-1-C               PIC S9(4) COMP-5.
                 20  XCHG2-NEW-NAME-1-O               PIC X.
                 20  XCHG2-NEW-NAME-1-M               PIC X.
               15  XCHG2-OLD-NAME-2-A.
                 20  XCHG2-OLD-NAME-2-P               PIC X.
                 20  XCHG2-OLD-NAME-2-C               PIC S9(4) COMP-5.
                 20  XCHG2-OLD-NAME-2-O               PIC X.
                 20  XCHG2-OLD-NAME-2-M               PIC X.
               15  XCHG2-NEW-NAME-2-A.
                 20  XCHG2-NEW-NAME-2-P               PIC X.
                 20  XCHG2-NEW-NAME-2-C               PIC S9(4) COMP-5.
                 20  XCHG2-NEW-NAME-2-O               PIC X.
                 20  XCHG2-NEW-NAME-2-M               PIC X.
               15  XCHG2-OLD-NAME-3-A.
                 20  XCHG2-OLD-NAME-3-P               PIC X.
                 20  XCHG2-OLD-NAME-3-C               PIC S9(4) COMP-5.
                 20  XCHG2-OLD-NAME-3-O               PIC X.
                 20  XCHG2-OLD-NAME-3-M               PIC X.
               15  XCHG2-NEW-NAME-3-A.
                 20  XCHG2-NEW-NAME-3-P               PIC X.
                 20  XCHG2-NEW-NAME-3-C               PIC S9(4) COMP-5.
                 20  XCHG2-NEW-NAME-3-O               PIC X.
                 20  XCHG2-NEW-NAME-3-M               PIC X.
               15  XCHG2-OLD-NAME-4-A.
                 20  XCHG2-OLD-NAME-4-P               PIC X.
                 20  XCHG2-OLD-NAME-4-C               PIC S9(4) COMP-5.
                 20  XCHG2-OLD-NAME-4-O               PIC X.
                 20  XCHG2-OLD-NAME-4-M               PIC X.
               15  XCHG2-NEW-NAME-4-A.
                 20  XCHG2-NEW-NAME-4-P               PIC X.
                 20  XCHG2-NEW-NAME-4-C               PIC S9(4) COMP-5.
                 20  XCHG2-NEW-NAME-4-O               PIC X.
                 20  XCHG2-NEW-NAME-4-M               PIC X.
               15  XCHG2-OLD-KEY-1-A.
                 20  XCHG2-OLD-KEY-1-P                PIC X.
                 20  XCHG2-OLD-KEY-1-C                PIC S9(4) COMP-5.
                 20  XCHG2-OLD-KEY-1-O                PIC X.
                 20  XCHG2-OLD-KEY-1-M                PIC X.
               15  XCHG2-NEW-KEY-1-A.
                 20  XCHG2-NEW-KEY-1-P                PIC X.
                 20  XCHG2-NEW-KEY-1-C                PIC S9(4) COMP-5.
                 20  XCHG2-NEW-KEY-1-O                PIC X.
                 20  XCHG2-NEW-KEY-1-M                PIC X.
               15  XCHG2-OLD-KEY-2-A.
                 20  XCHG2-OLD-KEY-2-P                PIC X.
                 20  XCHG2-OLD-KEY-2-C                PIC S9(4) COMP-5.
                 20  XCHG2-OLD-KEY-2-O                PIC X.
                 20  XCHG2-OLD-KEY-2-M                PIC X.
               15  XCHG2-OLD-KEY-3-A.
                 20  XCHG2-OLD-KEY-3-P                PIC X.
                 20  XCHG2-OLD-KEY-3-C                PIC S9(4) COMP-5.
                 20  XCHG2-OLD-KEY-3-O                PIC X.
                 20  XCHG2-OLD-KEY-3-M                PIC X.
               15  XCHG2-NEW-KEY-3-A.
                 20  XCHG2-NEW-KEY-3-P                PIC X.
                 20  XCHG2-NEW-KEY-3-C                PIC S9(4) COMP-5.
                 20  XCHG2-NEW-KEY-3-O                PIC X.
                 20  XCHG2-NEW-KEY-3-M                PIC X.
               15  XCHG2-NEW-KEY-2-A.
                 20  XCHG2-NEW-KEY-2-P                PIC X.
                 20  XCHG2-NEW-KEY-2-C                PIC S9(4) COMP-5.
                 20  XCHG2-NEW-KEY-2-O                PIC X.
                 20  XCHG2-NEW-KEY-2-M                PIC X.
               15  XCHG2-OLD-KEY-4-A.
                 20  XCHG2-OLD-KEY-4-P                PIC X.
                 20  XCHG2-OLD-KEY-4-C                PIC S9(4) COMP-5.
                 20  XCHG2-OLD-KEY-4-O                PIC X.
                 20  XCHG2-OLD-KEY-4-M                PIC X.
               15  XCHG2-NEW-KEY-4-A.
                 20  XCHG2-NEW-KEY-4-P                PIC X.
                 20  XCHG2-NEW-KEY-4-C                PIC S9(4) COMP-5.
                 20  XCHG2-NEW-KEY-4-O                PIC X.
                 20  XCHG2-NEW-KEY-4-M                PIC X.
               15  XCHG2-BG-L-A.
                 20  XCHG2-BG-L-P                     PIC X.
                 20  XCHG2-BG-L-C                     PIC S9(4) COMP-5.
                 20  XCHG2-BG-L-O                     PIC X.
                 20  XCHG2-BG-L-M                     PIC X.
               15  XCHG2-BG-R-A.
                 20  XCHG2-BG-R-P                     PIC X.
                 20  XCHG2-BG-R-C                     PIC S9(4) COMP-5.
                 20  XCHG2-BG-R-O                     PIC X.
                 20  XCHG2-BG-R-M                     PIC X.
               15  XCHG2-FG-L-A.
                 20  XCHG2-FG-L-P                     PIC X.
                 20  XCHG2-FG-L-C                     PIC S9(4) COMP-5.
                 20  XCHG2-FG-L-O                     PIC X.
                 20  XCHG2-FG-L-M                     PIC X.
               15  XCHG2-FG-R-A.
                 20  XCHG2-FG-R-P                     PIC X.
                 20  XCHG2-FG-R-C                     PIC S9(4) COMP-5.
                 20  XCHG2-FG-R-O                     PIC X.
                 20  XCHG2-FG-R-M                     PIC X.
               15  XCHG2-BASE-L-A.
                 20  XCHG2-BASE-L-P                   PIC X.
                 20  XCHG2-BASE-L-C                   PIC S9(4) COMP-5.
                 20  XCHG2-BASE-L-O                   PIC X.
                 20  XCHG2-BASE-L-M                   PIC X.
               15  XCHG2-BASE-R-A.
                 20  XCHG2-BASE-R-P                   PIC X.
                 20  XCHG2-BASE-R-C                   PIC S9(4) COMP-5.
                 20  XCHG2-BASE-R-O                   PIC X.
                 20  XCHG2-BASE-R-M                   PIC X.
               15  XCHG2-BLIND-KEY-1-A.
                 20  XCHG2-BLIND-KEY-1-P              PIC X.
                 20  XCHG2-BLIND-KEY-1-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-1-O              PIC X.
                 20  XCHG2-BLIND-KEY-1-M              PIC X.
               15  XCHG2-BLIND-KEY-2-A.
                 20  XCHG2-BLIND-KEY-2-P              PIC X.
                 20  XCHG2-BLIND-KEY-2-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-2-O              PIC X.
                 20  XCHG2-BLIND-KEY-2-M              PIC X.
               15  XCHG2-BLIND-KEY-3-A.
                 20  XCHG2-BLIND-KEY-3-P              PIC X.
                 20  XCHG2-BLIND-KEY-3-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-3-O              PIC X.
                 20  XCHG2-BLIND-KEY-3-M              PIC X.
               15  XCHG2-BLIND-KEY-4-A.
                 20  XCHG2-BLIND-KEY-4-P              PIC X.
                 20  XCHG2-BLIND-KEY-4-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-4-O              PIC X.
                 20  XCHG2-BLIND-KEY-4-M              PIC X.
               15  XCHG2-BLIND-EVENT-1-A.
                 20  XCHG2-BLIND-EVENT-1-P            PIC X.
                 20  XCHG2-BLIND-EVENT-1-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-1-O            PIC X.
                 20  XCHG2-BLIND-EVENT-1-M            PIC X.
               15  XCHG2-BLIND-EVENT-2-A.
                 20  XCHG2-BLIND-EVENT-2-P            PIC X.
                 20  XCHG2-BLIND-EVENT-2-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-2-O            PIC X.
                 20  XCHG2-BLIND-EVENT-2-M            PIC X.
               15  XCHG2-BLIND-EVENT-3-A.
                 20  XCHG2-BLIND-EVENT-3-P            PIC X.
                 20  XCHG2-BLIND-EVENT-3-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-3-O            PIC X.
                 20  XCHG2-BLIND-EVENT-3-M            PIC X.
               15  XCHG2-BLIND-EVENT-4-A.
                 20  XCHG2-BLIND-EVENT-4-P            PIC X.
                 20  XCHG2-BLIND-EVENT-4-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-4-O            PIC X.
                 20  XCHG2-BLIND-EVENT-4-M            PIC X.
               15  XCHG2-BLIND-KEY-5-A.
                 20  XCHG2-BLIND-KEY-5-P              PIC X.
                 20  XCHG2-BLIND-KEY-5-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-5-O              PIC X.
                 20  XCHG2-BLIND-KEY-5-M              PIC X.
               15  XCHG2-BLIND-EVENT-5-A.
                 20  XCHG2-BLIND-EVENT-5-P            PIC X.
                 20  XCHG2-BLIND-EVENT-5-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-5-O            PIC X.
                 20  XCHG2-BLIND-EVENT-5-M            PIC X.
               15  XCHG2-BLIND-KEY-6-A.
                 20  XCHG2-BLIND-KEY-6-P              PIC X.
                 20  XCHG2-BLIND-KEY-6-C              PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-KEY-6-O              PIC X.
                 20  XCHG2-BLIND-KEY-6-M              PIC X.
               15  XCHG2-BLIND-EVENT-6-A.
                 20  XCHG2-BLIND-EVENT-6-P            PIC X.
                 20  XCHG2-BLIND-EVENT-6-C            PIC S9(4) COMP-5.
                 20  XCHG2-BLIND-EVENT-6-O            PIC X.
                 20  XCHG2-BLIND-EVENT-6-M            PIC X.
               15  XCHG2-NAME-FILTER-A.
                 20  XCHG2-NAME-FILTER-P              PIC X.
                 20  XCHG2-NAME-FILTER-C              PIC S9(4) COMP-5.
                 20  XCHG2-NAME-FILTER-O              PIC X.
                 20  XCHG2-NAME-FILTER-M              PIC X.
               15  XCHG2-KIND-REGULAR-A.
                 20  XCHG2-KIND-REGULAR-P             PIC X.
                 20  XCHG2-KIND-REGULAR-C             PIC S9(4) COMP-5.
                 20  XCHG2-KIND-REGULAR-O             PIC X.
                 20  XCHG2-KIND-REGULAR-M             PIC X.
               15  XCHG2-KIND-RADIO-A.
                 20  XCHG2-KIND-RADIO-P               PIC X.
                 20  XCHG2-KIND-RADIO-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-RADIO-O               PIC X.
                 20  XCHG2-KIND-RADIO-M               PIC X.
               15  XCHG2-KIND-CHECK-A.
                 20  XCHG2-KIND-CHECK-P               PIC X.
                 20  XCHG2-KIND-CHECK-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-CHECK-O               PIC X.
                 20  XCHG2-KIND-CHECK-M               PIC X.
               15  XCHG2-KIND-IMAGE-A.
                 20  XCHG2-KIND-IMAGE-P               PIC X.
                 20  XCHG2-KIND-IMAGE-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-IMAGE-O               PIC X.
                 20  XCHG2-KIND-IMAGE-M               PIC X.
               15  XCHG2-KIND-MULTI-A.
                 20  XCHG2-KIND-MULTI-P               PIC X.
                 20  XCHG2-KIND-MULTI-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-MULTI-O               PIC X.
                 20  XCHG2-KIND-MULTI-M               PIC X.
               15  XCHG2-SUNKEN-A.
                 20  XCHG2-SUNKEN-P                   PIC X.
                 20  XCHG2-SUNKEN-C                   PIC S9(4) COMP-5.
                 20  XCHG2-SUNKEN-O                   PIC X.
                 20  XCHG2-SUNKEN-M                   PIC X.
               15  XCHG2-BORDER-A.
                 20  XCHG2-BORDER-P                   PIC X.
                 20  XCHG2-BORDER-C                   PIC S9(4) COMP-5.
                 20  XCHG2-BORDER-O                   PIC X.
                 20  XCHG2-BORDER-M                   PIC X.
               15  XCHG2-STATIC-LOOK-A.
                 20  XCHG2-STATIC-LOOK-P              PIC X.
                 20  XCHG2-STATIC-LOOK-C              PIC S9(4) COMP-5.
                 20  XCHG2-STATIC-LOOK-O              PIC X.
                 20  XCHG2-STATIC-LOOK-M              PIC X.
               15  XCHG2-TAB-STOP-A.
                 20  XCHG2-TAB-STOP-P                 PIC X.
                 20  XCHG2-TAB-STOP-C                 PIC S9(4) COMP-5.
                 20  XCHG2-TAB-STOP-O                 PIC X.
                 20  XCHG2-TAB-STOP-M                 PIC X.
               15  XCHG2-AUTOSKIP-A.
                 20  XCHG2-AUTOSKIP-P                 PIC X.
                 20  XCHG2-AUTOSKIP-C                 PIC S9(4) COMP-5.
                 20  XCHG2-AUTOSKIP-O                 PIC X.
                 20  XCHG2-AUTOSKIP-M                 PIC X.
               15  XCHG2-KIND-VALIDATED-A.
                 20  XCHG2-KIND-VALIDATED-P           PIC X.
                 20  XCHG2-KIND-VALIDATED-C           PIC S9(4) COMP-5.
                 20  XCHG2-KIND-VALIDATED-O           PIC X.
                 20  XCHG2-KIND-VALIDATED-M           PIC X.
               15  XCHG2-KIND-COMBO-A.
                 20  XCHG2-KIND-COMBO-P               PIC X.
                 20  XCHG2-KIND-COMBO-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-COMBO-O               PIC X.
                 20  XCHG2-KIND-COMBO-M               PIC X.
               15  XCHG2-KIND-LIST-A.
                 20  XCHG2-KIND-LIST-P                PIC X.
                 20  XCHG2-KIND-LIST-C                PIC S9(4) COMP-5.
                 20  XCHG2-KIND-LIST-O                PIC X.
                 20  XCHG2-KIND-LIST-M                PIC X.
               15  XCHG2-BEEP-A.
                 20  XCHG2-BEEP-P                     PIC X.
                 20  XCHG2-BEEP-C                     PIC S9(4) COMP-5.
                 20  XCHG2-BEEP-O                     PIC X.
                 20  XCHG2-BEEP-M                     PIC X.
               15  XCHG2-KIND-ANY-A.
                 20  XCHG2-KIND-ANY-P                 PIC X.
                 20  XCHG2-KIND-ANY-C                 PIC S9(4) COMP-5.
                 20  XCHG2-KIND-ANY-O                 PIC X.
                 20  XCHG2-KIND-ANY-M                 PIC X.
               15  XCHG2-AUTO-SELECT-A.
                 20  XCHG2-AUTO-SELECT-P              PIC X.
                 20  XCHG2-AUTO-SELECT-C              PIC S9(4) COMP-5.
                 20  XCHG2-AUTO-SELECT-O              PIC X.
                 20  XCHG2-AUTO-SELECT-M              PIC X.
               15  XCHG2-OVERTYPE-A.
                 20  XCHG2-OVERTYPE-P                 PIC X.
                 20  XCHG2-OVERTYPE-C                 PIC S9(4) COMP-5.
                 20  XCHG2-OVERTYPE-O                 PIC X.
                 20  XCHG2-OVERTYPE-M                 PIC X.
               15  XCHG2-BG-I-A.
                 20  XCHG2-BG-I-P                     PIC X.
                 20  XCHG2-BG-I-C                     PIC S9(4) COMP-5.
                 20  XCHG2-BG-I-O                     PIC X.
                 20  XCHG2-BG-I-M                     PIC X.
               15  XCHG2-FG-I-A.
                 20  XCHG2-FG-I-P                     PIC X.
                 20  XCHG2-FG-I-C                     PIC S9(4) COMP-5.
                 20  XCHG2-FG-I-O                     PIC X.
                 20  XCHG2-FG-I-M                     PIC X.
               15  XCHG2-BASE-I-A.
                 20  XCHG2-BASE-I-P                   PIC X.
                 20  XCHG2-BASE-I-C                   PIC S9(4) COMP-5.
                 20  XCHG2-BASE-I-O                   PIC X.
                 20  XCHG2-BASE-I-M                   PIC X.
               15  XCHG2-BG-COLOUR-A.
                 20  XCHG2-BG-COLOUR-P                PIC X.
                 20  XCHG2-BG-COLOUR-C                PIC S9(4) COMP-5.
                 20  XCHG2-BG-COLOUR-O                PIC X.
                 20  XCHG2-BG-COLOUR-M                PIC X.
               15  XCHG2-FG-COLOUR-A.
                 20  XCHG2-FG-COLOUR-P                PIC X.
                 20  XCHG2-FG-COLOUR-C                PIC S9(4) COMP-5.
                 20  XCHG2-FG-COLOUR-O                PIC X.
                 20  XCHG2-FG-COLOUR-M                PIC X.
               15  XCHG2-BASE-COLOUR-A.
                 20  XCHG2-BASE-COLOUR-P              PIC X.
                 20  XCHG2-BASE-COLOUR-C              PIC S9(4) COMP-5.
                 20  XCHG2-BASE-COLOUR-O              PIC X.
                 20  XCHG2-BASE-COLOUR-M              PIC X.
               15  XCHG2-FIELD-BG-L-A.
                 20  XCHG2-FIELD-BG-L-P               PIC X.
                 20  XCHG2-FIELD-BG-L-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-BG-L-O               PIC X.
                 20  XCHG2-FIELD-BG-L-M               PIC X.
               15  XCHG2-FIELD-BG-R-A.
                 20  XCHG2-FIELD-BG-R-P               PIC X.
                 20  XCHG2-FIELD-BG-R-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-BG-R-O               PIC X.
                 20  XCHG2-FIELD-BG-R-M               PIC X.
               15  XCHG2-FIELD-BG-I-A.
                 20  XCHG2-FIELD-BG-I-P               PIC X.
                 20  XCHG2-FIELD-BG-I-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-BG-I-O               PIC X.
                 20  XCHG2-FIELD-BG-I-M               PIC X.
               15  XCHG2-FIELD-BG-COLOUR-A.
                 20  XCHG2-FIELD-BG-COLOUR-P          PIC X.
                 20  XCHG2-FIELD-BG-COLOUR-C          PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-BG-COLOUR-O          PIC X.
                 20  XCHG2-FIELD-BG-COLOUR-M          PIC X.
               15  XCHG2-FIELD-FG-L-A.
                 20  XCHG2-FIELD-FG-L-P               PIC X.
                 20  XCHG2-FIELD-FG-L-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-FG-L-O               PIC X.
                 20  XCHG2-FIELD-FG-L-M               PIC X.
               15  XCHG2-FIELD-FG-R-A.
                 20  XCHG2-FIELD-FG-R-P               PIC X.
                 20  XCHG2-FIELD-FG-R-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-FG-R-O               PIC X.
                 20  XCHG2-FIELD-FG-R-M               PIC X.
               15  XCHG2-FIELD-FG-I-A.
                 20  XCHG2-FIELD-FG-I-P               PIC X.
                 20  XCHG2-FIELD-FG-I-C               PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-FG-I-O               PIC X.
                 20  XCHG2-FIELD-FG-I-M               PIC X.
               15  XCHG2-FIELD-FG-COLOUR-A.
                 20  XCHG2-FIELD-FG-COLOUR-P          PIC X.
                 20  XCHG2-FIELD-FG-COLOUR-C          PIC S9(4) COMP-5.
                 20  XCHG2-FIELD-FG-COLOUR-O          PIC X.
                 20  XCHG2-FIELD-FG-COLOUR-M          PIC X.
               15  XCHG2-FONT-KEEP-A.
                 20  XCHG2-FONT-KEEP-P                PIC X.
                 20  XCHG2-FONT-KEEP-C                PIC S9(4) COMP-5.
                 20  XCHG2-FONT-KEEP-O                PIC X.
                 20  XCHG2-FONT-KEEP-M                PIC X.
               15  XCHG2-FONT-DEFAULT-A.
                 20  XCHG2-FONT-DEFAULT-P             PIC X.
                 20  XCHG2-FONT-DEFAULT-C             PIC S9(4) COMP-5.
                 20  XCHG2-FONT-DEFAULT-O             PIC X.
                 20  XCHG2-FONT-DEFAULT-M             PIC X.
               15  XCHG2-FONT-IMPOSE-A.
                 20  XCHG2-FONT-IMPOSE-P              PIC X.
                 20  XCHG2-FONT-IMPOSE-C              PIC S9(4) COMP-5.
                 20  XCHG2-FONT-IMPOSE-O              PIC X.
                 20  XCHG2-FONT-IMPOSE-M              PIC X.
               15  XCHG2-FONT-NAME-A.
                 20  XCHG2-FONT-NAME-P                PIC X.
                 20  XCHG2-FONT-NAME-C                PIC S9(4) COMP-5.
                 20  XCHG2-FONT-NAME-O                PIC X.
                 20  XCHG2-FONT-NAME-M                PIC X.
               15  XCHG2-NO-CLIP-WARNING-A.
                 20  XCHG2-NO-CLIP-WARNING-P          PIC X.
                 20  XCHG2-NO-CLIP-WARNING-C          PIC S9(4) COMP-5.
                 20  XCHG2-NO-CLIP-WARNING-O          PIC X.
                 20  XCHG2-NO-CLIP-WARNING-M          PIC X.
               15  XCHG2-KIND-STATIC-A.
                 20  XCHG2-KIND-STATIC-P              PIC X.
                 20  XCHG2-KIND-STATIC-C              PIC S9(4) COMP-5.
                 20  XCHG2-KIND-STATIC-O              PIC X.
                 20  XCHG2-KIND-STATIC-M              PIC X.
               15  XCHG2-KIND-LINES-A.
                 20  XCHG2-KIND-LINES-P               PIC X.
                 20  XCHG2-KIND-LINES-C               PIC S9(4) COMP-5.
                 20  XCHG2-KIND-LINES-O               PIC X.
                 20  XCHG2-KIND-LINES-M               PIC X.
               15  XCHG2-OUTPUT-ONLY-A.
                 20  XCHG2-OUTPUT-ONLY-P              PIC X.
                 20  XCHG2-OUTPUT-ONLY-C              PIC S9(4) COMP-5.
                 20  XCHG2-OUTPUT-ONLY-O              PIC X.
                 20  XCHG2-OUTPUT-ONLY-M              PIC X.
               15  XCHG2-PRESERVE-STYLE-A.
                 20  XCHG2-PRESERVE-STYLE-P           PIC X.
                 20  XCHG2-PRESERVE-STYLE-C           PIC S9(4) COMP-5.
                 20  XCHG2-PRESERVE-STYLE-O           PIC X.
                 20  XCHG2-PRESERVE-STYLE-M           PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QXCHG2-ATTRIBUTE-TABLE.
               15  QXCHG2-ATTRIBUTE-BLOCK
                                       OCCURS 83 INDEXED QXCHG2-IDX.
                 20  QXCHG2-FIELD-PAINT               PIC X.
                 20  QXCHG2-FIELD-COLOR               PIC S9(4) COMP-5.
                 20  QXCHG2-FIELD-OPTION              PIC X.
                 20  QXCHG2-FIELD-MISC                PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  QXCHG2-MENU-SWITCHES VALUE SPACE.
               15  QXCHG2-DIS-SEL-BG                  PIC X.
                 88  QXCHG2-SEL-BG-DISABLED           VALUE 'Y'.
                 88  QXCHG2-SEL-BG-ENABLED            VALUE ' '.
                 88  QXCHG2-SEL-BG-FOCUSED            VALUE 'F'.
               15  FILLER                             PIC X.
               15  QXCHG2-DIS-SEL-FG                  PIC X.
                 88  QXCHG2-SEL-FG-DISABLED           VALUE 'Y'.
                 88  QXCHG2-SEL-FG-ENABLED            VALUE ' '.
                 88  QXCHG2-SEL-FG-FOCUSED            VALUE 'F'.
               15  FILLER                             PIC X.
               15  QXCHG2-DIS-SEL-BASE                PIC X.
                 88  QXCHG2-SEL-BASE-DISABLED         VALUE 'Y'.
                 88  QXCHG2-SEL-BASE-ENABLED          VALUE ' '.
                 88  QXCHG2-SEL-BASE-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  QXCHG2-DIS-SEL-FONT                PIC X.
                 88  QXCHG2-SEL-FONT-DISABLED         VALUE 'Y'.
                 88  QXCHG2-SEL-FONT-ENABLED          VALUE ' '.
                 88  QXCHG2-SEL-FONT-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  QXCHG2-DIS-SEL-FIELD-BG            PIC X.
                 88  QXCHG2-SEL-FIELD-BG-DISABLED     VALUE 'Y'.
                 88  QXCHG2-SEL-FIELD-BG-ENABLED      VALUE ' '.
                 88  QXCHG2-SEL-FIELD-BG-FOCUSED      VALUE 'F'.
               15  FILLER                             PIC X.
               15  QXCHG2-DIS-SEL-FIELD-FG            PIC X.
                 88  QXCHG2-SEL-FIELD-FG-DISABLED     VALUE 'Y'.
                 88  QXCHG2-SEL-FIELD-FG-ENABLED      VALUE ' '.
                 88  QXCHG2-SEL-FIELD-FG-FOCUSED      VALUE 'F'.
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
             10  QXCHG2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(33) VALUE
              'QX-Change collect Items to change'.
               15  M--SEL-BG                         PIC X(9) VALUE
              'Select...'.
               15  M--SEL-FG                         PIC X(9) VALUE
              'Select...'.
               15  M--SEL-BASE                       PIC X(9) VALUE
              'Select...'.
               15  M--SEL-FONT                       PIC X(11) VALUE
              'Select Font'.
               15  M--SEL-FIELD-BG                   PIC X(5) VALUE
              'Sel..'.
               15  M--SEL-FIELD-FG                   PIC X(5) VALUE
              'Sel..'.
               15  C--CTL-0001                       PIC X(18) VALUE
              'String Replacement'.
               15  C--CTL-0002                       PIC X(58) VALUE
              "Leave all fields blank if you don't want strings repla" &
              "ced.".
               15  C--CTL-0003                       PIC X(19) VALUE
              'Change this string:'.
               15  C--CTL-0005                       PIC X(14) VALUE
              'To This String'.
               15  C--CTL-0007                       PIC X(19) VALUE
              'Change this string:'.
               15  C--CTL-0009                       PIC X(14) VALUE
              'To This String'.
               15  C--CTL-0011                       PIC X(19) VALUE
              'Change this string:'.
               15  C--CTL-0013                       PIC X(14) VALUE
              'To This String'.
               15  C--CTL-0015                       PIC X(19) VALUE
              'Change this string:'.
               15  C--CTL-0017                       PIC X(14) VALUE
              'To This String'.
               15  C--CTL-0019                       PIC X(29) VALUE
              'Event-ID 88-name Replacements'.
               15  C--CTL-0020                       PIC X(60) VALUE
              "Leave all fields blank if you don't want event Ids rep" &
              "laced.".
               15  C--CTL-0021                       PIC X(20) VALUE
              'Change this 88 name:'.
               15  C--CTL-0023                       PIC X(12) VALUE
              'To This Name'.
               15  C--CTL-0025                       PIC X(20) VALUE
              'Change this 88 name:'.
               15  C--CTL-0027                       PIC X(12) VALUE
              'To This Name'.
               15  C--CTL-0029                       PIC X(20) VALUE
              'Change this 88 name:'.
               15  C--CTL-0031                       PIC X(12) VALUE
              'To This Name'.
               15  C--CTL-0033                       PIC X(20) VALUE
              'Change this 88 name:'.
               15  C--CTL-0035                       PIC X(12) VALUE
              'To This Name'.
               15  C--CTL-0037                       PIC X(32) VALUE
              'Keyboard Equivalence Replacement'.
               15  C--CTL-0038                       PIC X(67) VALUE
              'Leave all unused if you do not wish to change keyboard' &
              ' equivalents.'.
               15  C--CTL-0039                       PIC X(24) VALUE
              'Change This Keyboard key'.
               15  C--CTL-0040                       PIC X(11) VALUE
              'To This Key'.
               15  C--CTL-0049                       PIC X(25) VALUE
              'Color Additions / Removal'.
               15  C--CTL-0050                       PIC X(250) VALUE
              'This screen is useful to Add or Remove colors from sel' &
              'ected areas of many panels at once.  Legacy applicatio' &
              'ns may have been converted with colors retained. If yo' &
              'u subsequently decide to remove these colors this will' &
              ' do it without editing each panel.'.
               15  C--CTL-0051                       PIC X(34) VALUE
              'Add or Remove Colors from Controls'.
               15  C--XCHG2-BG-L                     PIC X(28) VALUE
              'Leave Background color alone'.
               15  C--XCHG2-BG-R                     PIC X(23) VALUE
              'Remove Background Color'.
               15  C--XCHG2-BG-I                     PIC X(32) VALUE
              'Impose this Background Color--->'.
               15  C--CTL-0055                       PIC X(9) VALUE
              'Select...'.
               15  C--XCHG2-FG-L                     PIC X(28) VALUE
              'Leave Foreground color alone'.
               15  C--XCHG2-FG-R                     PIC X(23) VALUE
              'Remove Foreground Color'.
               15  C--XCHG2-FG-I                     PIC X(32) VALUE
              'Impose this Foreground Color--->'.
               15  C--CTL-0060                       PIC X(9) VALUE
              'Select...'.
               15  C--CTL-0062                       PIC X(30) VALUE
              'Add or Remove Panel Base Color'.
               15  C--XCHG2-BASE-L                   PIC X(22) VALUE
              'Leave Base color alone'.
               15  C--XCHG2-BASE-R                   PIC X(17) VALUE
              'Remove Base Color'.
               15  C--XCHG2-BASE-I                   PIC X(26) VALUE
              'Impose this Base Color--->'.
               15  C--CTL-0066                       PIC X(9) VALUE
              'Select...'.
               15  C--CTL-0068                       PIC X(63) VALUE
              'Change FIELDS in all selected panels that match these ' &
              'criteria:'.
               15  C--CTL-0069                       PIC X(19) VALUE
              'Cobol Name contains'.
               15  C--XCHG2-KIND-REGULAR             PIC X(20) VALUE
              'Regular Data fields '.
               15  C--XCHG2-KIND-VALIDATED           PIC X(14) VALUE
              'Validated Edit'.
               15  C--XCHG2-KIND-COMBO               PIC X(8) VALUE
              'Combobox'.
               15  C--XCHG2-KIND-RADIO               PIC X(13) VALUE
              'Radio Buttons'.
               15  C--XCHG2-KIND-IMAGE               PIC X(6) VALUE
              'Images'.
               15  C--XCHG2-KIND-LIST                PIC X(7) VALUE
              'Listbox'.
               15  C--XCHG2-KIND-CHECK               PIC X(10) VALUE
              'Checkboxes'.
               15  C--XCHG2-KIND-MULTI               PIC X(14) VALUE
              'MultiLine Text'.
               15  C--XCHG2-KIND-STATIC              PIC X(11) VALUE
              'Static Text'.
               15  C--XCHG2-KIND-LINES               PIC X(21) VALUE
              'Lines and Group Boxes'.
               15  C--XCHG2-KIND-ANY                 PIC X(49) VALUE
              'Apply Change to any field type (where applicable)'.
               15  C--XCHG2-OUTPUT-ONLY              PIC X(27) VALUE
              'Output only fields? (y/n/o)'.
               15  C--CTL-0083                       PIC X(53) VALUE
              'For each of the matching controls make these changes:'.
               15  C--CTL-0084                       PIC X(43) VALUE
              'Note:  These are three-state check boxes.  '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(48) VALUE
              "  UNCHECKED means don't change this attribute.  ".
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(34) VALUE
              '  CHECKED means set this attribute'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(52) VALUE
              '  GREYED-CHECKED means un-set this attribute if set.'.
               15  C--XCHG2-SUNKEN                   PIC X(6) VALUE
              'Sunken'.
               15  C--XCHG2-BORDER                   PIC X(6) VALUE
              'Border'.
               15  C--XCHG2-STATIC-LOOK              PIC X(17) VALUE
              'Static Appearance'.
               15  C--XCHG2-OVERTYPE                 PIC X(13) VALUE
              'Overtype mode'.
               15  C--XCHG2-AUTO-SELECT              PIC X(20) VALUE
              'Auto Select Contents'.
               15  C--XCHG2-TAB-STOP                 PIC X(14) VALUE
              'Tab Stops here'.
               15  C--XCHG2-AUTOSKIP                 PIC X(18) VALUE
              'Autoskip when full'.
               15  C--XCHG2-BEEP                     PIC X(14) VALUE
              'Beep when full'.
               15  C--CTL-0093                       PIC X(38) VALUE
              'Add/Remove fonts for Selected Controls'.
               15  C--XCHG2-FONT-KEEP                PIC X(17) VALUE
              "Don't Change Font".
               15  C--XCHG2-FONT-DEFAULT             PIC X(24) VALUE
              'Use Windows Default Font'.
               15  C--XCHG2-FONT-IMPOSE              PIC X(20) VALUE
              'Impose Selected Font'.
               15  C--CTL-0097                       PIC X(11) VALUE
              'Select Font'.
               15  C--XCHG2-NO-CLIP-WARNING          PIC X(30) VALUE
              "Don't warn about font clipping".
               15  C--XCHG2-PRESERVE-STYLE           PIC X(15) VALUE
              'Preserve Style.'.
               15  C--CTL-0101                       PIC X(102) VALUE
              'These changes are applied AFTER the Color Replacements' &
              ' tab changes, and ONLY to the selected Controls.'.
               15  C--CTL-0102                       PIC X(13) VALUE
              'Color Changes'.
               15  C--CTL-0103                       PIC X(10) VALUE
              'Background'.
               15  C--XCHG2-FIELD-BG-L               PIC X(5) VALUE
              'Leave'.
               15  C--XCHG2-FIELD-BG-R               PIC X(6) VALUE
              'Remove'.
               15  C--XCHG2-FIELD-BG-I               PIC X(6) VALUE
              'Impose'.
               15  C--CTL-0107                       PIC X(5) VALUE
              'Sel..'.
               15  C--CTL-0109                       PIC X(10) VALUE
              'Foreground'.
               15  C--XCHG2-FIELD-FG-L               PIC X(5) VALUE
              'Leave'.
               15  C--XCHG2-FIELD-FG-R               PIC X(6) VALUE
              'Remove'.
               15  C--XCHG2-FIELD-FG-I               PIC X(6) VALUE
              'Impose'.
               15  C--CTL-0113                       PIC X(5) VALUE
              'Sel..'.
               15  C--CTL-0115                       PIC X(58) VALUE
              'Add Blind Menu Items (and keyboard equivalence) to Pan' &
              'els '.
               15  C--CTL-0116                       PIC X(99) VALUE
              'Recommend using event IDs in the 700-800 series as the' &
              'se are unlikely to be assigned by the system.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(116) VALUE
              'If the panel already has either the Event Id or the Ke' &
              'yboard equivalence in use, the addition will not be pe' &
              'rformed.'.
               15  C--CTL-0117                       PIC X(12) VALUE
              'Add This Key'.
               15  C--CTL-0118                       PIC X(25) VALUE
              'To Generate this Event Id'.
               15  H--XCHG2-NAME-FILTER              PIC X(41) VALUE
              'Leave blank to allow any field to qualify'.
               15  H--XCHG2-NO-CLIP-WARNING          PIC X(60) VALUE
              'Some font changes can cause Clipping if the font is to' &
              'o big.'.
               15  H--XCHG2-OUTPUT-ONLY              PIC X(72) VALUE
              'Unchecked = include, Checked = exclude, CheckedGray = ' &
              'ONLY output fields'.
               15  H--XCHG2-PRESERVE-STYLE           PIC X(64) VALUE
              'Preserves existing Bold, Italics, Underline when Chang' &
              'ing Fonts.'.
               15  P--PAGE-01                        PIC X(19) VALUE
              'String Replacements'.
               15  P--PAGE-02                        PIC X(24) VALUE
              'Event Id 88 Replacements'.
               15  P--PAGE-03                        PIC X(27) VALUE
              'Key Equivalence Replacement'.
               15  P--PAGE-04                        PIC X(18) VALUE
              'Color Replacements'.
               15  P--PAGE-05                        PIC X(16) VALUE
              'Field Properties'.
               15  P--PAGE-06                        PIC X(20) VALUE
              'Blind Menu Additions'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXCHG2-TIMEOUT-TYPE                  PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXCHG2-TIMEOUT-OFF                 VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXCHG2-TIMEOUT-USERINACTIVE        VALUE '1'.
      *                         :  Timeout after each display call
               88  QXCHG2-TIMEOUT-DISPLAY             VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXCHG2-TIMEOUT-1ST-DISPLAY         VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXCHG2-TIMEOUT-SECONDS               PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXCHG2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFDC2400000000000005009F0D00000100000048050000990D00' &
            X'0061020000AE000000B60000005502000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'32010000380100005C010000680400005A0600007E0600007E0600' &
            X'00A2060000A2060000042200001C2200008C2100001C2200001C22' &
            X'00001C2200001C2200001E220000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'0001000000FA000000010006008200530000000600000000000000' &
            X'E8000000E8000000000000000000000058010000220100000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000060000000000640000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000100000021002200000009002B00'.
           05  FILLER                                PIC X(80) VALUE
            X'000009003400000009003D0000000B004800000005004D00000005' &
            X'00520000001200640000003A009E0000001300000000000000B100' &
            X'00000E00000000000000BF0000001300000000000000D2000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0E00000000000000E00000001300000000000000F30000000E0000' &
            X'0000000000010100001300000000000000140100000E0000000000' &
            X'0000220100001D003F0100003C007B0100001400000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'8F0100000C000000000000009B0100001400000000000000AF0100' &
            X'000C00000000000000BB0100001400000000000000CF0100000C00' &
            X'000000000000DB0100001400000000000000EF0100000C000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000FB01000020001B02000043005E0200001800760200000B' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000081020000'.
           05  FILLER                                PIC X(80) VALUE
            X'19009A020000FA00940300002200B60300001C00D20300001700E9' &
            X'0300002000090400000900000000000000120400001C002E040000' &
            X'17004504000020006504000009000000000000006E0400001E00'.
           05  FILLER                                PIC X(80) VALUE
            X'8C0400001600A20400001100B30400001A00CD0400000900000000' &
            X'000000D60400003F00150500001300000000000000280500001400' &
            X'3C0500000E004A0500000800520500000D005F05000006006505'.
           05  FILLER                                PIC X(80) VALUE
            X'000007006C0500000A00760500000E00840500000B008F05000015' &
            X'00A40500003100D50500001B00F0050000350025060000B700DC06' &
            X'00000600E20600000600E80600001100F90600000D0006070000'.
           05  FILLER                                PIC X(80) VALUE
            X'14001A0700000E002807000012003A0700000E004807000026006E' &
            X'07000011007F0700001800970700001400AB0700000B0000000000' &
            X'0000B60700001E00D40700000F00E30700006600490800000D00'.
           05  FILLER                                PIC X(80) VALUE
            X'560800000A006008000005006508000006006B0800000600710800' &
            X'000500000000000000760800000A00800800000500850800000600' &
            X'8B0800000600910800000500000000000000960800003A00D008'.
           05  FILLER                                PIC X(80) VALUE
            X'0000DB00AB0900000C00B709000019000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000000000000000000000000000D0090000290000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'00000000000000000000000000000000000000000000F9090000'.
           05  FILLER                                PIC X(80) VALUE
            X'3C00000000000000000000000000350A000048007D0A00004000BD' &
            X'0A00001300D00A00001800E80A00001B00030B00001200150B0000' &
            X'1000250B00001400000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000070001000000000000' &
            X'000000000000000000080000000600000018010000080000000000' &
            X'0150000000000000000000000000000000070001000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000080000001200000018010000080000000000' &
            X'015000000000000000000000000000000007000100000000000000' &
            X'000000000000000008000000260000004C000000080000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'015000000000000000000000000000000001000100000000000100' &
            X'00006400010000005600000024000000C80000000C000000800081' &
            X'5000000000000000000000000000410007000100000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000008000000360000004C00000008000000000001' &
            X'500000000000000000000000000000000100010000000000650000' &
            X'006400020000005600000034000000C80000000C000000800081'.
           05  FILLER                                PIC X(80) VALUE
            X'500000000000000000000000000041000700010000000000000000' &
            X'00000000000000080000004E0000004C0000000800000000000150' &
            X'0000000000000000000000000000000100010000000000C90000'.
           05  FILLER                                PIC X(80) VALUE
            X'00640003000000560000004C000000C80000000C00000080008150' &
            X'000000000000000000000000004100070001000000000000000000' &
            X'000000000000080000005E0000004C0000000800000000000150'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000000000000000001000100000000002D010000' &
            X'640004000000560000005C000000C80000000C0000008000815000' &
            X'0000000000000000000000004100070001000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000008000000760000004C000000080000000000015000' &
            X'000000000000000000000000000001000100000000009101000064' &
            X'00050000005600000074000000C80000000C0000008000815000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000410007000100000000000000000000' &
            X'000000000008000000860000004C00000008000000000001500000' &
            X'000000000000000000000000000100010000000000F501000064'.
           05  FILLER                                PIC X(80) VALUE
            X'00060000005600000084000000C80000000C000000800081500000' &
            X'000000000000000000000041000700010000000000000000000000' &
            X'00000000080000009E0000004C00000008000000000001500000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000100010000000000590200006400' &
            X'07000000560000009C000000C80000000C00000080008150000000' &
            X'0000000000000000000041000700010000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000008000000AE0000004C0000000800000000000150000000' &
            X'0000000000000000000000000100010000000000BD020000640008' &
            X'00000056000000AC000000C80000000C00000080008150000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000004100070002000000000000000000000000' &
            X'000000080000000600000018010000080000000000015000000000' &
            X'0000000000000000000000070002000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000080000001200000018010000080000000000015000000000' &
            X'000000000000000000000007000200000000000000000000000000' &
            X'0000080000002600000054000000080000000000015000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000001000200000000002103000016000900' &
            X'00005E00000024000000780000000C000000880081500000000000' &
            X'0000000000000000410007000200000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000008000000340000005400000008000000000001500000000000' &
            X'0000000000000000000001000200000000003703000016000A0000' &
            X'005E00000032000000780000000C000000880081500000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000041000700020000000000000000000000000000' &
            X'000800000048000000540000000800000000000150000000000000' &
            X'00000000000000000001000200000000004D03000016000B0000'.
           05  FILLER                                PIC X(80) VALUE
            X'005E00000046000000780000000C00000088008150000000000000' &
            X'000000000000004100070002000000000000000000000000000000' &
            X'0800000056000000540000000800000000000150000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000001000200000000006303000016000C000000' &
            X'5E00000054000000780000000C0000008800815000000000000000' &
            X'0000000000004100070002000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'080000006A00000054000000080000000000015000000000000000' &
            X'000000000000000001000200000000007903000016000D0000005E' &
            X'00000068000000780000000C0000008800815000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000410007000200000000000000000000000000000008' &
            X'000000780000005400000008000000000001500000000000000000' &
            X'0000000000000001000200000000008F03000016000E0000005E'.
           05  FILLER                                PIC X(80) VALUE
            X'00000076000000780000000C000000880081500000000000000000' &
            X'000000000041000700020000000000000000000000000000000800' &
            X'00008C0000005400000008000000000001500000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000100020000000000A503000016000F0000005E00' &
            X'00008A000000780000000C00000088008150000000000000000000' &
            X'0000000041000700020000000000000000000000000000000800'.
           05  FILLER                                PIC X(80) VALUE
            X'00009A000000540000000800000000000150000000000000000000' &
            X'0000000000000100020000000000BB0300001600100000005E0000' &
            X'0098000000780000000C00000088008150000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000004100070003000000000000000000000000000000080000' &
            X'000600000018010000080000000000015000000000000000000000' &
            X'0000000000070003000000000000000000000000000000080000'.
           05  FILLER                                PIC X(80) VALUE
            X'001200000018010000080000000000015000000000000000000000' &
            X'000000000007000300000000000000000000000000000008000000' &
            X'2200000078000000080000000000015000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000007000300000000000000000000000000000096000000' &
            X'220000007800000008000000000001500000000000000000000000' &
            X'000000001600030000000000D103000011001100000008000000'.
           05  FILLER                                PIC X(80) VALUE
            X'2E000000780000000C000000000001500000000000000000000000' &
            X'000041001600030000000000E2030000110012000000960000002E' &
            X'000000780000000C000000000001500000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000041001600030000000000F30300001100130000000800000042' &
            X'000000780000000C00000000000150000000000000000000000000' &
            X'0041001600030000000000260400001100160000009600000042'.
           05  FILLER                                PIC X(80) VALUE
            X'000000780000000C00000000000150000000000000000000000000' &
            X'004100160003000000000004040000110014000000080000005600' &
            X'0000780000000C00000000000150000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'004100160003000000000015040000110015000000960000005600' &
            X'0000780000000C0000000000015000000000000000000000000000' &
            X'4100160003000000000037040000110017000000080000006A00'.
           05  FILLER                                PIC X(80) VALUE
            X'0000780000000C0000000000015000000000000000000000000000' &
            X'4100160003000000000048040000110018000000960000006A0000' &
            X'00780000000C0000000000015000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'410007000400000000000000000000000000000008000000060000' &
            X'001801000008000000000001500000000000000000000000000000' &
            X'0007000400000000000000000000000000000008000000120000'.
           05  FILLER                                PIC X(80) VALUE
            X'001801000022000000000001500000000000000000000000000000' &
            X'000A00040000000000000000000000000000000400000038000000' &
            X'240100004A000000070001500000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000400040000000000590400000100190000000C00000044000000' &
            X'820000000A00000009000350000000000000000000000080004100' &
            X'04000400000000005A04000001001A0000009600000044000000'.
           05  FILLER                                PIC X(80) VALUE
            X'820000000A00000009000150000000000000000000000080004100' &
            X'04000400000000000605000001003D0000000C0000005100000082' &
            X'0000000A00000009000150000000000000000000000080004100'.
           05  FILLER                                PIC X(80) VALUE
            X'080004000000000000000000000000000100960000004F00000028' &
            X'0000000E0000000000015000000000000000000000000000000001' &
            X'0004000000000009050000060040000000C4000000500000001E'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000C0000008008805000000000000000000000000000410004' &
            X'000400000000005B04000001001B0000000C000000620000008200' &
            X'00000A0000000900035000000000000000000000008000410004'.
           05  FILLER                                PIC X(80) VALUE
            X'000400000000005C04000001001C00000096000000620000008200' &
            X'00000A000000090001500000000000000000000000800041000400' &
            X'0400000000000705000001003E0000000C0000006F0000008200'.
           05  FILLER                                PIC X(80) VALUE
            X'00000A000000090001500000000000000000000000800041000800' &
            X'04000000000000000000000000000200960000006D000000280000' &
            X'000E000000000001500000000000000000000000000000000100'.
           05  FILLER                                PIC X(80) VALUE
            X'0400000000000F050000060041000000C40000006E0000001E0000' &
            X'000C000000800880500000000000000000000000000041000A0004' &
            X'0000000000000000000000000000000400000088000000240100'.
           05  FILLER                                PIC X(80) VALUE
            X'002C00000007000150000000000000000000000000000000040004' &
            X'00000000005D04000001001D0000000C0000009400000082000000' &
            X'0A00000009000350000000000000000000000080004100040004'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000005E04000001001E000000960000009400000082000000' &
            X'0A0000000900015000000000000000000000008000410004000400' &
            X'000000000805000001003F0000000C000000A100000082000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0000000900015000000000000000000000008000410008000400' &
            X'0000000000000000000000000300960000009F000000280000000E' &
            X'0000000000015000000000000000000000000000000001000400'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000015050000060042000000C4000000A00000001E0000000C' &
            X'000000800880500000000000000000000000000041000700050000' &
            X'0000000000000000000000000004000000020000002401000008'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000001500000000000000000000000000000000700050000' &
            X'00000000000000000000000000040000000E000000460000000800' &
            X'0000000001500000000000000000000000000000000100050000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000D70400001E002B0000004C0000000C000000640000000C00' &
            X'000088008150000000000000000000000000004100020005000000' &
            X'0000F504000001002C000000040000001C0000005E0000000A00'.
           05  FILLER                                PIC X(80) VALUE
            X'000003000150000000000000000000000000004100020005000000' &
            X'0000FF040000010036000000640000001C0000005E0000000A0000' &
            X'0003000150000000000000000000000000004100020005000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000050000010037000000C40000001C0000005E0000000A0000' &
            X'000300015000000000000000000000000000410002000500000000' &
            X'00F604000001002D00000004000000270000005E0000000A0000'.
           05  FILLER                                PIC X(80) VALUE
            X'000300015000000000000000000000000000410002000500000000' &
            X'00F804000001002F00000064000000270000005E0000000A000000' &
            X'0300015000000000000000000000000000410002000500000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0001050000010038000000C4000000270000005E0000000A000000' &
            X'030001500000000000000000000000000041000200050000000000' &
            X'F704000001002E00000004000000320000005E0000000A000000'.
           05  FILLER                                PIC X(80) VALUE
            X'030001500000000000000000000000000041000200050000000000' &
            X'F904000001003000000064000000320000005E0000000A00000003' &
            X'0001500000000000000000000000000041000200050000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'45050000010050000000C4000000320000005E0000000A00000003' &
            X'000150000000000000000000000000004100020005000000000046' &
            X'050000010051000000040000003D0000005E0000000A00000003'.
           05  FILLER                                PIC X(80) VALUE
            X'000150000000000000000000000000004100020005000000000003' &
            X'05000001003A000000640000003D000000C40000000A0000000300' &
            X'0150000000000000000000000000004100020005000000000047'.
           05  FILLER                                PIC X(80) VALUE
            X'05000001005200000004000000490000006E0000000A0000002600' &
            X'01500000000000000000000000000041000A000500000000000000' &
            X'0000000000000000040000005400000090000000740000000700'.
           05  FILLER                                PIC X(80) VALUE
            X'015000000000000000000000000000000007000500000000000000' &
            X'0000000000000000080000005E0000008800000028000000000001' &
            X'500000000000000000000000000000000200050000000000FA04'.
           05  FILLER                                PIC X(80) VALUE
            X'0000010031000000080000008A000000420000000A000000060001' &
            X'500000000000000000000000000041000200050000000000FB0400' &
            X'000100320000004C0000008A000000420000000A000000060001'.
           05  FILLER                                PIC X(80) VALUE
            X'500000000000000000000000000041000200050000000000FC0400' &
            X'000100330000000800000096000000420000000A00000006000150' &
            X'0000000000000000000000000041000200050000000000050500'.
           05  FILLER                                PIC X(80) VALUE
            X'0001003C0000004C00000096000000420000000A00000006000150' &
            X'000000000000000000000000004100020005000000000004050000' &
            X'01003B00000008000000A2000000420000000A00000006000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000000000000041000200050000000000FD040000' &
            X'0100340000004C000000A2000000420000000A0000000600015000' &
            X'00000000000000000000000041000200050000000000FE040000'.
           05  FILLER                                PIC X(80) VALUE
            X'01003500000008000000AE000000420000000A0000000600015000' &
            X'000000000000000000000000410002000500000000000205000001' &
            X'00390000004C000000AE000000420000000A0000000600015000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000000000041000A000500000000000000000000' &
            X'000000000098000000540000009000000074000000070001500000' &
            X'0000000000000000000000000004000500000000002D05000001'.
           05  FILLER                                PIC X(80) VALUE
            X'004B0000009C0000005E0000005A0000000A000000090003500000' &
            X'0000000000000000008000410004000500000000002E0500000100' &
            X'4C0000009C000000690000005A0000000A000000090001500000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000000008000410004000500000000002F0500000100' &
            X'4D0000009C000000740000005A0000000A00000009000150000000' &
            X'0000000000000000800041000800050000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000400F8000000720000002C0000000E00000000000150000000' &
            X'00000000000000000000000001000500000000003005000014004E' &
            X'0000009C00000080000000880000000C00000080088050000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000000410002000500000000004405000001004F' &
            X'0000009C0000008E000000880000000A0000000300015000000000' &
            X'0000000000000000004100020005000000000048050000010053'.
           05  FILLER                                PIC X(80) VALUE
            X'0000009C00000099000000880000000A0000000300015000000000' &
            X'000000000000000000410007000500000000000000000000000000' &
            X'00009C000000A40000008A000000200000000000015000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000000000A000500000000000000000000000000' &
            X'000004000000CC0000002401000024000000070001500000000000' &
            X'0000000000000000000007000500000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000008000000D70000002C00000008000000000001500000000000' &
            X'0000000000000000000004000500000000001B0500000100430000' &
            X'0036000000D60000002A0000000A000000090003500000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000008000410004000500000000001C0500000100440000' &
            X'0062000000D60000002A0000000A00000009000150000000000000' &
            X'00000000008000410004000500000000001D0500000100450000'.
           05  FILLER                                PIC X(80) VALUE
            X'008E000000D60000002A0000000A00000009000150000000000000' &
            X'000000000080004100080005000000000000000000000000000500' &
            X'BE000000D50000001E0000000C00000000000150000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000001000500000000001E050000060046000000' &
            X'E0000000D5000000180000000C0000008008805000000000000000' &
            X'0000000000004100070005000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'08000000E30000002C000000080000000000015000000000000000' &
            X'000000000000000004000500000000002405000001004700000036' &
            X'000000E20000002A0000000A0000000900035000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000008000410004000500000000002505000001004800000062' &
            X'000000E20000002A0000000A000000090001500000000000000000' &
            X'000000800041000400050000000000260500000100490000008E'.
           05  FILLER                                PIC X(80) VALUE
            X'000000E20000002A0000000A000000090001500000000000000000' &
            X'00000080004100080005000000000000000000000000000600BE00' &
            X'0000E10000001E0000000C000000000001500000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000000000001000500000000002705000006004A000000E000' &
            X'0000E1000000180000000C00000080088050000000000000000000' &
            X'0000000041000700060000000000000000000000000000000800'.
           05  FILLER                                PIC X(80) VALUE
            X'000006000000180100000800000000000150000000000000000000' &
            X'000000000000070006000000000000000000000000000000080000' &
            X'0012000000180100001A00000000000150000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000070006000000000000000000000000000000080000' &
            X'003200000078000000080000000000015000000000000000000000' &
            X'0000000000070006000000000000000000000000000000960000'.
           05  FILLER                                PIC X(80) VALUE
            X'003200000078000000080000000000015000000000000000000000' &
            X'000000000016000600000000005F04000011001F00000008000000' &
            X'3E000000780000000C0000000000015000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000041000100060000000000A304000003002300000096000000' &
            X'3E0000001E0000000C000000802081500000000000000000000000' &
            X'0000410016000600000000007004000011002000000008000000'.
           05  FILLER                                PIC X(80) VALUE
            X'50000000780000000C000000000001500000000000000000000000' &
            X'000041000100060000000000A60400000300240000009600000050' &
            X'0000001E0000000C000000802081500000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000041001600060000000000810400001100210000000800000062' &
            X'000000780000000C00000000000150000000000000000000000000' &
            X'0041000100060000000000A90400000300250000009600000062'.
           05  FILLER                                PIC X(80) VALUE
            X'0000001E0000000C00000080208150000000000000000000000000' &
            X'004100160006000000000092040000110022000000080000007400' &
            X'0000780000000C00000000000150000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0041000100060000000000AC040000030026000000960000007400' &
            X'00001E0000000C0000008020815000000000000000000000000000' &
            X'41001600060000000000AF040000110027000000080000008600'.
           05  FILLER                                PIC X(80) VALUE
            X'0000780000000C0000000000015000000000000000000000000000' &
            X'41000100060000000000C004000003002800000096000000860000' &
            X'001E0000000C0000008020815000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'41001600060000000000C304000011002900000008000000980000' &
            X'00780000000C000000000001500000000000000000000000000041' &
            X'000100060000000000D404000003002A00000096000000980000'.
           05  FILLER                                PIC X(80) VALUE
            X'001E0000000C000000802081500000000000000000000000000041' &
            X'003831020000000000000000000000000056020000383101000000' &
            X'0000000000000000000058020000383103000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000005A020000383106000000000000000000000000005C0200' &
            X'00383104000000000000000000000000005E020000383105000000' &
            X'0000000000000000000060020000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000000000000000000000000000FFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'.
           05  FILLER                                PIC X(80) VALUE
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'.
           05  FILLER                                PIC X(80) VALUE
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'.
           05  FILLER                                PIC X(80) VALUE
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' &
            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(76) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'00000000000000000000000000000000000000000000'.

      *                          : Unused but still required in call.  *
       01  QXCHG2-3.
           05  FILLER                         PIC X.


       01  QXCHG2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  XCHG2-SEARCH-1                 PIC X(100) VALUE SPACE.
           05  XCHG2-REPLACE-1                PIC X(100) VALUE SPACE.
           05  XCHG2-SEARCH-2                 PIC X(100) VALUE SPACE.
           05  XCHG2-REPLACE-2                PIC X(100) VALUE SPACE.
           05  XCHG2-SEARCH-3                 PIC X(100) VALUE SPACE.
           05  XCHG2-REPLACE-3                PIC X(100) VALUE SPACE.
           05  XCHG2-SEARCH-4                 PIC X(100) VALUE SPACE.
           05  XCHG2-REPLACE-4                PIC X(100) VALUE SPACE.
           05  XCHG2-OLD-NAME-1               PIC X(22) VALUE SPACE.
           05  XCHG2-NEW-NAME-1               PIC X(22) VALUE SPACE.
           05  XCHG2-OLD-NAME-2               PIC X(22) VALUE SPACE.
           05  XCHG2-NEW-NAME-2               PIC X(22) VALUE SPACE.
           05  XCHG2-OLD-NAME-3               PIC X(22) VALUE SPACE.
           05  XCHG2-NEW-NAME-3               PIC X(22) VALUE SPACE.
           05  XCHG2-OLD-NAME-4               PIC X(22) VALUE SPACE.
           05  XCHG2-NEW-NAME-4               PIC X(22) VALUE SPACE.
           05  XCHG2-OLD-KEY-1                PIC X(17) VALUE 'unused'.
           05  XCHG2-NEW-KEY-1                PIC X(17) VALUE 'unused'.
           05  XCHG2-OLD-KEY-2                PIC X(17) VALUE 'unused'.
           05  XCHG2-OLD-KEY-3                PIC X(17) VALUE 'unused'.
           05  XCHG2-NEW-KEY-3                PIC X(17) VALUE 'unused'.
           05  XCHG2-NEW-KEY-2                PIC X(17) VALUE 'unused'.
           05  XCHG2-OLD-KEY-4                PIC X(17) VALUE 'unused'.
           05  XCHG2-NEW-KEY-4                PIC X(17) VALUE 'unused'.

           05  XCHG2-BG-L                     PIC 9 VALUE 0.
               88 XCHG2-BG-L-ON  VALUE 1.
               88 XCHG2-BG-L-OFF VALUE 0.

           05  XCHG2-BG-R                     PIC 9 VALUE 0.
               88 XCHG2-BG-R-ON  VALUE 1.
               88 XCHG2-BG-R-OFF VALUE 0.

           05  XCHG2-FG-L                     PIC 9 VALUE 0.
               88 XCHG2-FG-L-ON  VALUE 1.
               88 XCHG2-FG-L-OFF VALUE 0.

           05  XCHG2-FG-R                     PIC 9 VALUE 0.
               88 XCHG2-FG-R-ON  VALUE 1.
               88 XCHG2-FG-R-OFF VALUE 0.

           05  XCHG2-BASE-L                   PIC 9 VALUE 0.
               88 XCHG2-BASE-L-ON  VALUE 1.
               88 XCHG2-BASE-L-OFF VALUE 0.

           05  XCHG2-BASE-R                   PIC 9 VALUE 0.
               88 XCHG2-BASE-R-ON  VALUE 1.
               88 XCHG2-BASE-R-OFF VALUE 0.
           05  XCHG2-BLIND-KEY-1              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-KEY-2              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-KEY-3              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-KEY-4              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-EVENT-1            PIC X(3) VALUE '000'.
           05  XCHG2-BLIND-EVENT-2            PIC X(3) VALUE '000'.
           05  XCHG2-BLIND-EVENT-3            PIC X(3) VALUE '000'.
           05  XCHG2-BLIND-EVENT-4            PIC X(3) VALUE '000'.
           05  XCHG2-BLIND-KEY-5              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-EVENT-5            PIC X(3) VALUE '000'.
           05  XCHG2-BLIND-KEY-6              PIC X(17) VALUE 'unused'.
           05  XCHG2-BLIND-EVENT-6            PIC X(3) VALUE '000'.
           05  XCHG2-NAME-FILTER              PIC X(30) VALUE SPACE.

           05  XCHG2-KIND-REGULAR             PIC 9 VALUE 0.
               88 XCHG2-KIND-REGULAR-ON  VALUE 1.
               88 XCHG2-KIND-REGULAR-OFF VALUE 0.

           05  XCHG2-KIND-RADIO               PIC 9 VALUE 0.
               88 XCHG2-KIND-RADIO-ON  VALUE 1.
               88 XCHG2-KIND-RADIO-OFF VALUE 0.

           05  XCHG2-KIND-CHECK               PIC 9 VALUE 0.
               88 XCHG2-KIND-CHECK-ON  VALUE 1.
               88 XCHG2-KIND-CHECK-OFF VALUE 0.

           05  XCHG2-KIND-IMAGE               PIC 9 VALUE 0.
               88 XCHG2-KIND-IMAGE-ON  VALUE 1.
               88 XCHG2-KIND-IMAGE-OFF VALUE 0.

           05  XCHG2-KIND-MULTI               PIC 9 VALUE 0.
               88 XCHG2-KIND-MULTI-ON  VALUE 1.
               88 XCHG2-KIND-MULTI-OFF VALUE 0.

           05  XCHG2-SUNKEN                   PIC 9 VALUE 0.
               88 XCHG2-SUNKEN-IND VALUE 2.
               88 XCHG2-SUNKEN-ON  VALUE 1.
               88 XCHG2-SUNKEN-OFF VALUE 0.

           05  XCHG2-BORDER                   PIC 9 VALUE 0.
               88 XCHG2-BORDER-IND VALUE 2.
               88 XCHG2-BORDER-ON  VALUE 1.
               88 XCHG2-BORDER-OFF VALUE 0.

           05  XCHG2-STATIC-LOOK              PIC 9 VALUE 0.
               88 XCHG2-STATIC-LOOK-IND VALUE 2.
               88 XCHG2-STATIC-LOOK-ON  VALUE 1.
               88 XCHG2-STATIC-LOOK-OFF VALUE 0.

           05  XCHG2-TAB-STOP                 PIC 9 VALUE 0.
               88 XCHG2-TAB-STOP-IND VALUE 2.
               88 XCHG2-TAB-STOP-ON  VALUE 1.
               88 XCHG2-TAB-STOP-OFF VALUE 0.

           05  XCHG2-AUTOSKIP                 PIC 9 VALUE 0.
               88 XCHG2-AUTOSKIP-IND VALUE 2.
               88 XCHG2-AUTOSKIP-ON  VALUE 1.
               88 XCHG2-AUTOSKIP-OFF VALUE 0.

           05  XCHG2-KIND-VALIDATED           PIC 9 VALUE 0.
               88 XCHG2-KIND-VALIDATED-ON  VALUE 1.
               88 XCHG2-KIND-VALIDATED-OFF VALUE 0.

           05  XCHG2-KIND-COMBO               PIC 9 VALUE 0.
               88 XCHG2-KIND-COMBO-ON  VALUE 1.
               88 XCHG2-KIND-COMBO-OFF VALUE 0.

           05  XCHG2-KIND-LIST                PIC 9 VALUE 0.
               88 XCHG2-KIND-LIST-ON  VALUE 1.
               88 XCHG2-KIND-LIST-OFF VALUE 0.

           05  XCHG2-BEEP                     PIC 9 VALUE 0.
               88 XCHG2-BEEP-IND VALUE 2.
               88 XCHG2-BEEP-ON  VALUE 1.
               88 XCHG2-BEEP-OFF VALUE 0.

           05  XCHG2-KIND-ANY                 PIC 9 VALUE 0.
               88 XCHG2-KIND-ANY-ON  VALUE 1.
               88 XCHG2-KIND-ANY-OFF VALUE 0.

           05  XCHG2-AUTO-SELECT              PIC 9 VALUE 0.
               88 XCHG2-AUTO-SELECT-IND VALUE 2.
               88 XCHG2-AUTO-SELECT-ON  VALUE 1.
               88 XCHG2-AUTO-SELECT-OFF VALUE 0.

           05  XCHG2-OVERTYPE                 PIC 9 VALUE 0.
               88 XCHG2-OVERTYPE-IND VALUE 2.
               88 XCHG2-OVERTYPE-ON  VALUE 1.
               88 XCHG2-OVERTYPE-OFF VALUE 0.

           05  XCHG2-BG-I                     PIC 9 VALUE 0.
               88 XCHG2-BG-I-ON  VALUE 1.
               88 XCHG2-BG-I-OFF VALUE 0.

           05  XCHG2-FG-I                     PIC 9 VALUE 0.
               88 XCHG2-FG-I-ON  VALUE 1.
               88 XCHG2-FG-I-OFF VALUE 0.

           05  XCHG2-BASE-I                   PIC 9 VALUE 0.
               88 XCHG2-BASE-I-ON  VALUE 1.
               88 XCHG2-BASE-I-OFF VALUE 0.
           05  XCHG2-BG-COLOUR                PIC X(6) VALUE SPACE.
           05  XCHG2-FG-COLOUR                PIC X(6) VALUE SPACE.
           05  XCHG2-BASE-COLOUR              PIC X(6) VALUE SPACE.

           05  XCHG2-FIELD-BG-L               PIC 9 VALUE 0.
               88 XCHG2-FIELD-BG-L-ON  VALUE 1.
               88 XCHG2-FIELD-BG-L-OFF VALUE 0.

           05  XCHG2-FIELD-BG-R               PIC 9 VALUE 0.
               88 XCHG2-FIELD-BG-R-ON  VALUE 1.
               88 XCHG2-FIELD-BG-R-OFF VALUE 0.

           05  XCHG2-FIELD-BG-I               PIC 9 VALUE 0.
               88 XCHG2-FIELD-BG-I-ON  VALUE 1.
               88 XCHG2-FIELD-BG-I-OFF VALUE 0.
           05  XCHG2-FIELD-BG-COLOUR          PIC X(6) VALUE SPACE.

           05  XCHG2-FIELD-FG-L               PIC 9 VALUE 0.
               88 XCHG2-FIELD-FG-L-ON  VALUE 1.
               88 XCHG2-FIELD-FG-L-OFF VALUE 0.

           05  XCHG2-FIELD-FG-R               PIC 9 VALUE 0.
               88 XCHG2-FIELD-FG-R-ON  VALUE 1.
               88 XCHG2-FIELD-FG-R-OFF VALUE 0.

           05  XCHG2-FIELD-FG-I               PIC 9 VALUE 0.
               88 XCHG2-FIELD-FG-I-ON  VALUE 1.
               88 XCHG2-FIELD-FG-I-OFF VALUE 0.
           05  XCHG2-FIELD-FG-COLOUR          PIC X(6) VALUE SPACE.

           05  XCHG2-FONT-KEEP                PIC 9 VALUE 0.
               88 XCHG2-FONT-KEEP-ON  VALUE 1.
               88 XCHG2-FONT-KEEP-OFF VALUE 0.

           05  XCHG2-FONT-DEFAULT             PIC 9 VALUE 0.
               88 XCHG2-FONT-DEFAULT-ON  VALUE 1.
               88 XCHG2-FONT-DEFAULT-OFF VALUE 0.

           05  XCHG2-FONT-IMPOSE              PIC 9 VALUE 0.
               88 XCHG2-FONT-IMPOSE-ON  VALUE 1.
               88 XCHG2-FONT-IMPOSE-OFF VALUE 0.
           05  XCHG2-FONT-NAME                PIC X(20) VALUE SPACE.

           05  XCHG2-NO-CLIP-WARNING          PIC 9 VALUE 0.
               88 XCHG2-NO-CLIP-WARNING-ON  VALUE 1.
               88 XCHG2-NO-CLIP-WARNING-OFF VALUE 0.

           05  XCHG2-KIND-STATIC              PIC 9 VALUE 0.
               88 XCHG2-KIND-STATIC-ON  VALUE 1.
               88 XCHG2-KIND-STATIC-OFF VALUE 0.

           05  XCHG2-KIND-LINES               PIC 9 VALUE 0.
               88 XCHG2-KIND-LINES-ON  VALUE 1.
               88 XCHG2-KIND-LINES-OFF VALUE 0.

           05  XCHG2-OUTPUT-ONLY              PIC 9 VALUE 0.
               88 XCHG2-OUTPUT-ONLY-IND VALUE 2.
               88 XCHG2-OUTPUT-ONLY-ON  VALUE 1.
               88 XCHG2-OUTPUT-ONLY-OFF VALUE 0.

           05  XCHG2-PRESERVE-STYLE           PIC 9 VALUE 0.
               88 XCHG2-PRESERVE-STYLE-ON  VALUE 1.
               88 XCHG2-PRESERVE-STYLE-OFF VALUE 0.
      *
