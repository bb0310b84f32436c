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
      *:-            Panel Name: QVEPROFL    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 11762          *
      *:-            RuntimeRev: 9           Fields...: 65             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEPROFL-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEPROFL-1-HEADER.
             10  QVEPROFL-CURRENT-PANELSET.
               15  QVEPROFL-PANEL-NAME        PIC X(8) VALUE 'QVEPROFL'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEPROFL-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEPROFL-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEPROFL-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEPROFL-EVENT-INACTIVATED            VALUE 8901.
               88  QVEPROFL-EVENT-ACTIVATED              VALUE 8900.
               88  QVEPROFL-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEPROFL-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEPROFL-EVENT-PSHEET-OK              VALUE 8020.
               88  QVEPROFL-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  QVEPROFL-EVENT-PSHEET-APPLY           VALUE 8022.
               88  QVEPROFL-EVENT-PSHEET-HELP            VALUE 8023.
               88  QVEPROFL-PROFL-BROWSE-SOURCE          VALUE 29.
               88  QVEPROFL-PROFL-BROWSE-BACKUP          VALUE 30.
               88  QVEPROFL-PROFL-BROWSE-PROGRAMS        VALUE 31.
               88  QVEPROFL-USE-NOT-USED                 VALUE 15.
               88  QVEPROFL-USE-SPACER                   VALUE 16.
               88  QVEPROFL-USE-PRIOR-CONTENT            VALUE 17.
               88  QVEPROFL-USE-ERRORS                   VALUE 18.
               88  QVEPROFL-USE-FIELD-HELP               VALUE 19.
               88  QVEPROFL-USE-ERRORS-OR-HELP           VALUE 20.
               88  QVEPROFL-USE-DEFINITIONS              VALUE 21.
               88  QVEPROFL-USE-MESSAGES                 VALUE 22.
               88  QVEPROFL-USE-ERRORS-OR-MESSAGE        VALUE 23.
               88  QVEPROFL-USE-LANGUAGE                 VALUE 24.
               88  QVEPROFL-USE-SHIFT-STATES             VALUE 25.
               88  QVEPROFL-USE-TIME                     VALUE 26.
               88  QVEPROFL-USE-DATE                     VALUE 27.
               88  QVEPROFL-USE-SPECIAL-FIELD            VALUE 28.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  QVEPROFL-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 PROFL-SHOW-BASE-H              VALUE 1039.
               88 PROFL-SHOW-POPUP-H             VALUE 1040.
               88 PROFL-SHOW-EMBEDDED-H          VALUE 1041.
               88 PROFL-SHOW-SHEET-H             VALUE 1042.
               88 PROFL-SHOW-MAIN-H              VALUE 1043.
               88 PROFL-SHOW-MDI-MAIN-H          VALUE 1044.
               88 PROFL-SHOW-MDI-WINDOW-H        VALUE 1045.
               88 PROFL-BAR-TYPE-H               VALUE 1007.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 PROFL-CELLS-START-AT VALUE 5002.
               88 PROFL-CELLS-GET-NEXT VALUE 5001.
               88 PROFL-CELLS-GET-PRIOR VALUE -5001.
               88 PROFL-CELLS-SELECTION VALUE 5004.
               88 PROFL-CELLS-DBLCLICK VALUE -5004.
               88 PROFL-CELLS-EDITED VALUE 5003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEPROFL-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEPROFL-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEPROFL-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEPROFL-DO-CLOSE                     VALUE 2.
               88  QVEPROFL-DO-MINIMIZE                  VALUE 3.
               88  QVEPROFL-DO-MAXIMIZE                  VALUE 4.
               88  QVEPROFL-DO-RESTORE                   VALUE 5.
               88  QVEPROFL-DO-ACTIVATE                  VALUE 6.
               88  QVEPROFL-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  QVEPROFL-DO-RETURN-PROFL-CELLS        VALUE -66.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEPROFL-ACTIVATED-PANELSET.
               15  QVEPROFL-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEPROFL-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEPROFL-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEPROFL-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 65.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEPROFL-ACTIVE-FIELD-DATA.
               15  QVEPROFL-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEPROFL-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEPROFL-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEPROFL-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEPROFL-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEPROFL-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEPROFL-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEPROFL-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEPROFL-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEPROFL-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEPROFL-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEPROFL-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEPROFL-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEPROFL-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEPROFL-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEPROFL-SIZE-POSITION.
      *                         : In Pixels
               15  QVEPROFL-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEPROFL-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEPROFL-WIDTH            PIC S9(9) COMP-5 VALUE 392.
               15  QVEPROFL-HEIGHT           PIC S9(9) COMP-5 VALUE 282.

           05  QVEPROFL-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  QVEPROFL-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 5.
             10  QVEPROFL-PAGE-FLAGS PIC X(5) VALUE LOW-VALUES.
             10  FILLER REDEFINES QVEPROFL-PAGE-FLAGS.
               15  QVEPROFL-PAGE-FLAG OCCURS 5 INDEXED QVEPROFL-PF
                                              PIC X.
                 88  QVEPROFL-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  QVEPROFL-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  QVEPROFL-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEPROFL-ATTRIBUTE-TABLE PIC X(325) VALUE LOW-VALUES.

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
      *                         :      QVEPROFL-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEPROFL-ATTRIBUTE-TABLE.
               15  PROFL-SOURCE-DIRECTORY-A.
                 20  PROFL-SOURCE-DIRECTORY-P         PIC X.
                 20  PROFL-SOURCE-DIRECTORY-C         PIC S9(4) COMP-5.
                 20  PROFL-SOURCE-DIRECTORY-O         PIC X.
                 20  PROFL-SOURCE-DIRECTORY-M         PIC X.
               15  PROFL-BACKUP-DIRECTORY-A.
                 20  PROFL-BACKUP-DIRECTORY-P         PIC X.
                 20  PROFL-BACKUP-DIRECTORY-C         PIC S9(4) COMP-5.
                 20  PROFL-BACKUP-DIRECTORY-O         PIC X.
                 20  PROFL-BACKUP-DIRECTORY-M         PIC X.
               15  PROFL-PROGRAMS-DIRECTORY-A.
                 20  PROFL-PROGRAMS-DIRECTORY-P       PIC X.
                 20  PROFL-PROGRAMS-DIRECTORY-C       PIC S9(4) COMP-5.
                 20  PROFL-PROGRAMS-DIRECTORY-O       PIC X.
                 20  PROFL-PROGRAMS-DIRECTORY-M       PIC X.
               15  PROFL-EXTENSION-A.
                 20  PROFL-EXTENSION-P                PIC X.
                 20  PROFL-EXTENSION-C                PIC S9(4) COMP-5.
                 20  PROFL-EXTENSION-O                PIC X.
                 20  PROFL-EXTENSION-M                PIC X.
               15  PROFL-HISTORIES-A.
                 20  PROFL-HISTORIES-P                PIC X.
                 20  PROFL-HISTORIES-C                PIC S9(4) COMP-5.
                 20  PROFL-HISTORIES-O                PIC X.
                 20  PROFL-HISTORIES-M                PIC X.
               15  PROFL-OLD-CONTINUATION-A.
                 20  PROFL-OLD-CONTINUATION-P         PIC X.
                 20  PROFL-OLD-CONTINUATION-C         PIC S9(4) COMP-5.
                 20  PROFL-OLD-CONTINUATION-O         PIC X.
                 20  PROFL-OLD-CONTINUATION-M         PIC X.
               15  PROFL-BAR-TYPE-A.
                 20  PROFL-BAR-TYPE-P                 PIC X.
                 20  PROFL-BAR-TYPE-C                 PIC S9(4) COMP-5.
                 20  PROFL-BAR-TYPE-O                 PIC X.
                 20  PROFL-BAR-TYPE-M                 PIC X.
               15  PROFL-FORMAT-STANDARD-A.
                 20  PROFL-FORMAT-STANDARD-P          PIC X.
                 20  PROFL-FORMAT-STANDARD-C          PIC S9(4) COMP-5.
                 20  PROFL-FORMAT-STANDARD-O          PIC X.
                 20  PROFL-FORMAT-STANDARD-M          PIC X.
               15  PROFL-FORMAT-SHIFTED-A.
                 20  PROFL-FORMAT-SHIFTED-P           PIC X.
                 20  PROFL-FORMAT-SHIFTED-C           PIC S9(4) COMP-5.
                 20  PROFL-FORMAT-SHIFTED-O           PIC X.
                 20  PROFL-FORMAT-SHIFTED-M           PIC X.
               15  PROFL-FORMAT-LONG-A.
                 20  PROFL-FORMAT-LONG-P              PIC X.
                 20  PROFL-FORMAT-LONG-C              PIC S9(4) COMP-5.
                 20  PROFL-FORMAT-LONG-O              PIC X.
                 20  PROFL-FORMAT-LONG-M              PIC X.
               15  PROFL-DEFAULT-TYPE-A.
                 20  PROFL-DEFAULT-TYPE-P             PIC X.
                 20  PROFL-DEFAULT-TYPE-C             PIC S9(4) COMP-5.
                 20  PROFL-DEFAULT-TYPE-O             PIC X.
                 20  PROFL-DEFAULT-TYPE-M             PIC X.
               15  PROFL-CELLS-A.
                 20  PROFL-CELLS-P                    PIC X.
                 20  PROFL-CELLS-C                    PIC S9(4) COMP-5.
                 20  PROFL-CELLS-O                    PIC X.
                 20  PROFL-CELLS-M                    PIC X.
               15  PROFL-LANGUAGE-1-A.
                 20  PROFL-LANGUAGE-1-P               PIC X.
                 20  PROFL-LANGUAGE-1-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-1-O               PIC X.
                 20  PROFL-LANGUAGE-1-M               PIC X.
               15  PROFL-LANGUAGE-2-A.
                 20  PROFL-LANGUAGE-2-P               PIC X.
                 20  PROFL-LANGUAGE-2-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-2-O               PIC X.
                 20  PROFL-LANGUAGE-2-M               PIC X.
               15  PROFL-LANGUAGE-3-A.
                 20  PROFL-LANGUAGE-3-P               PIC X.
                 20  PROFL-LANGUAGE-3-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-3-O               PIC X.
                 20  PROFL-LANGUAGE-3-M               PIC X.
               15  PROFL-LANGUAGE-4-A.
                 20  PROFL-LANGUAGE-4-P               PIC X.
                 20  PROFL-LANGUAGE-4-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-4-O               PIC X.
                 20  PROFL-LANGUAGE-4-M               PIC X.
               15  PROFL-LANGUAGE-5-A.
                 20  PROFL-LANGUAGE-5-P               PIC X.
                 20  PROFL-LANGUAGE-5-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-5-O               PIC X.
                 20  PROFL-LANGUAGE-5-M               PIC X.
               15  PROFL-LANGUAGE-6-A.
                 20  PROFL-LANGUAGE-6-P               PIC X.
                 20  PROFL-LANGUAGE-6-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-6-O               PIC X.
                 20  PROFL-LANGUAGE-6-M               PIC X.
               15  PROFL-LANGUAGE-7-A.
                 20  PROFL-LANGUAGE-7-P               PIC X.
                 20  PROFL-LANGUAGE-7-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-7-O               PIC X.
                 20  PROFL-LANGUAGE-7-M               PIC X.
               15  PROFL-LANGUAGE-8-A.
                 20  PROFL-LANGUAGE-8-P               PIC X.
                 20  PROFL-LANGUAGE-8-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-8-O               PIC X.
                 20  PROFL-LANGUAGE-8-M               PIC X.
               15  PROFL-LANGUAGE-9-A.
                 20  PROFL-LANGUAGE-9-P               PIC X.
                 20  PROFL-LANGUAGE-9-C               PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-9-O               PIC X.
                 20  PROFL-LANGUAGE-9-M               PIC X.
               15  PROFL-LANGUAGE-10-A.
                 20  PROFL-LANGUAGE-10-P              PIC X.
                 20  PROFL-LANGUAGE-10-C              PIC S9(4) COMP-5.
                 20  PROFL-LANGUAGE-10-O              PIC X.
                 20  PROFL-LANGUAGE-10-M              PIC X.
               15  PROFL-ADDIN-1-A.
                 20  PROFL-ADDIN-1-P                  PIC X.
                 20  PROFL-ADDIN-1-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-1-O                  PIC X.
                 20  PROFL-ADDIN-1-M                  PIC X.
               15  PROFL-ADDIN-2-A.
                 20  PROFL-ADDIN-2-P                  PIC X.
                 20  PROFL-ADDIN-2-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-2-O                  PIC X.
                 20  PROFL-ADDIN-2-M                  PIC X.
               15  PROFL-ADDIN-3-A.
                 20  PROFL-ADDIN-3-P                  PIC X.
                 20  PROFL-ADDIN-3-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-3-O                  PIC X.
                 20  PROFL-ADDIN-3-M                  PIC X.
               15  PROFL-ADDIN-4-A.
                 20  PROFL-ADDIN-4-P                  PIC X.
                 20  PROFL-ADDIN-4-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-4-O                  PIC X.
                 20  PROFL-ADDIN-4-M                  PIC X.
               15  PROFL-ADDIN-5-A.
                 20  PROFL-ADDIN-5-P                  PIC X.
                 20  PROFL-ADDIN-5-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-5-O                  PIC X.
                 20  PROFL-ADDIN-5-M                  PIC X.
               15  PROFL-ADDIN-6-A.
                 20  PROFL-ADDIN-6-P                  PIC X.
                 20  PROFL-ADDIN-6-C                  PIC S9(4) COMP-5.
                 20  PROFL-ADDIN-6-O                  PIC X.
                 20  PROFL-ADDIN-6-M                  PIC X.
               15  PROFL-AUTO-LAUNCH-1-A.
                 20  PROFL-AUTO-LAUNCH-1-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-1-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-1-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-1-M            PIC X.
               15  PROFL-AUTO-LAUNCH-2-A.
                 20  PROFL-AUTO-LAUNCH-2-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-2-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-2-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-2-M            PIC X.
               15  PROFL-AUTO-LAUNCH-3-A.
                 20  PROFL-AUTO-LAUNCH-3-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-3-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-3-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-3-M            PIC X.
               15  PROFL-AUTO-LAUNCH-4-A.
                 20  PROFL-AUTO-LAUNCH-4-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-4-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-4-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-4-M            PIC X.
               15  PROFL-AUTO-LAUNCH-5-A.
                 20  PROFL-AUTO-LAUNCH-5-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-5-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-5-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-5-M            PIC X.
               15  PROFL-AUTO-LAUNCH-6-A.
                 20  PROFL-AUTO-LAUNCH-6-P            PIC X.
                 20  PROFL-AUTO-LAUNCH-6-C            PIC S9(4) COMP-5.
                 20  PROFL-AUTO-LAUNCH-6-O            PIC X.
                 20  PROFL-AUTO-LAUNCH-6-M            PIC X.
               15  PROFL-SUPPRESS-SPLASH-A.
                 20  PROFL-SUPPRESS-SPLASH-P          PIC X.
                 20  PROFL-SUPPRESS-SPLASH-C          PIC S9(4) COMP-5.
                 20  PROFL-SUPPRESS-SPLASH-O          PIC X.
                 20  PROFL-SUPPRESS-SPLASH-M          PIC X.
               15  PROFL-SNAP-OFF-A.
                 20  PROFL-SNAP-OFF-P                 PIC X.
                 20  PROFL-SNAP-OFF-C                 PIC S9(4) COMP-5.
                 20  PROFL-SNAP-OFF-O                 PIC X.
                 20  PROFL-SNAP-OFF-M                 PIC X.
               15  PROFL-SNAP-FINE-A.
                 20  PROFL-SNAP-FINE-P                PIC X.
                 20  PROFL-SNAP-FINE-C                PIC S9(4) COMP-5.
                 20  PROFL-SNAP-FINE-O                PIC X.
                 20  PROFL-SNAP-FINE-M                PIC X.
               15  PROFL-SNAP-COARSE-A.
                 20  PROFL-SNAP-COARSE-P              PIC X.
                 20  PROFL-SNAP-COARSE-C              PIC S9(4) COMP-5.
                 20  PROFL-SNAP-COARSE-O              PIC X.
                 20  PROFL-SNAP-COARSE-M              PIC X.
               15  PROFL-SHOW-BASE-A.
                 20  PROFL-SHOW-BASE-P                PIC X.
                 20  PROFL-SHOW-BASE-C                PIC S9(4) COMP-5.
                 20  PROFL-SHOW-BASE-O                PIC X.
                 20  PROFL-SHOW-BASE-M                PIC X.
               15  PROFL-SHOW-POPUP-A.
                 20  PROFL-SHOW-POPUP-P               PIC X.
                 20  PROFL-SHOW-POPUP-C               PIC S9(4) COMP-5.
                 20  PROFL-SHOW-POPUP-O               PIC X.
                 20  PROFL-SHOW-POPUP-M               PIC X.
               15  PROFL-SHOW-EMBEDDED-A.
                 20  PROFL-SHOW-EMBEDDED-P            PIC X.
                 20  PROFL-SHOW-EMBEDDED-C            PIC S9(4) COMP-5.
                 20  PROFL-SHOW-EMBEDDED-O            PIC X.
                 20  PROFL-SHOW-EMBEDDED-M            PIC X.
               15  PROFL-SHOW-SHEET-A.
                 20  PROFL-SHOW-SHEET-P               PIC X.
                 20  PROFL-SHOW-SHEET-C               PIC S9(4) COMP-5.
                 20  PROFL-SHOW-SHEET-O               PIC X.
                 20  PROFL-SHOW-SHEET-M               PIC X.
               15  PROFL-SHOW-MAIN-A.
                 20  PROFL-SHOW-MAIN-P                PIC X.
                 20  PROFL-SHOW-MAIN-C                PIC S9(4) COMP-5.
                 20  PROFL-SHOW-MAIN-O                PIC X.
                 20  PROFL-SHOW-MAIN-M                PIC X.
               15  PROFL-SHOW-MDI-MAIN-A.
                 20  PROFL-SHOW-MDI-MAIN-P            PIC X.
                 20  PROFL-SHOW-MDI-MAIN-C            PIC S9(4) COMP-5.
                 20  PROFL-SHOW-MDI-MAIN-O            PIC X.
                 20  PROFL-SHOW-MDI-MAIN-M            PIC X.
               15  PROFL-SHOW-MDI-WINDOW-A.
                 20  PROFL-SHOW-MDI-WINDOW-P          PIC X.
                 20  PROFL-SHOW-MDI-WINDOW-C          PIC S9(4) COMP-5.
                 20  PROFL-SHOW-MDI-WINDOW-O          PIC X.
                 20  PROFL-SHOW-MDI-WINDOW-M          PIC X.
               15  PROFL-WIDTH-A.
                 20  PROFL-WIDTH-P                    PIC X.
                 20  PROFL-WIDTH-C                    PIC S9(4) COMP-5.
                 20  PROFL-WIDTH-O                    PIC X.
                 20  PROFL-WIDTH-M                    PIC X.
               15  PROFL-HEIGHT-A.
                 20  PROFL-HEIGHT-P                   PIC X.
                 20  PROFL-HEIGHT-C                   PIC S9(4) COMP-5.
                 20  PROFL-HEIGHT-O                   PIC X.
                 20  PROFL-HEIGHT-M                   PIC X.
               15  PROFL-NO-TITLE-BAR-A.
                 20  PROFL-NO-TITLE-BAR-P             PIC X.
                 20  PROFL-NO-TITLE-BAR-C             PIC S9(4) COMP-5.
                 20  PROFL-NO-TITLE-BAR-O             PIC X.
                 20  PROFL-NO-TITLE-BAR-M             PIC X.
               15  PROFL-MAXIMIZE-MINIMIZE-A.
                 20  PROFL-MAXIMIZE-MINIMIZE-P        PIC X.
                 20  PROFL-MAXIMIZE-MINIMIZE-C        PIC S9(4) COMP-5.
                 20  PROFL-MAXIMIZE-MINIMIZE-O        PIC X.
                 20  PROFL-MAXIMIZE-MINIMIZE-M        PIC X.
               15  PROFL-CONTEXT-HELP-A.
                 20  PROFL-CONTEXT-HELP-P             PIC X.
                 20  PROFL-CONTEXT-HELP-C             PIC S9(4) COMP-5.
                 20  PROFL-CONTEXT-HELP-O             PIC X.
                 20  PROFL-CONTEXT-HELP-M             PIC X.
               15  PROFL-NO-BUTTONS-A.
                 20  PROFL-NO-BUTTONS-P               PIC X.
                 20  PROFL-NO-BUTTONS-C               PIC S9(4) COMP-5.
                 20  PROFL-NO-BUTTONS-O               PIC X.
                 20  PROFL-NO-BUTTONS-M               PIC X.
               15  PROFL-SYSTEM-MENU-A.
                 20  PROFL-SYSTEM-MENU-P              PIC X.
                 20  PROFL-SYSTEM-MENU-C              PIC S9(4) COMP-5.
                 20  PROFL-SYSTEM-MENU-O              PIC X.
                 20  PROFL-SYSTEM-MENU-M              PIC X.
               15  PROFL-SCROLLBARS-A.
                 20  PROFL-SCROLLBARS-P               PIC X.
                 20  PROFL-SCROLLBARS-C               PIC S9(4) COMP-5.
                 20  PROFL-SCROLLBARS-O               PIC X.
                 20  PROFL-SCROLLBARS-M               PIC X.
               15  PROFL-ON-TOP-A.
                 20  PROFL-ON-TOP-P                   PIC X.
                 20  PROFL-ON-TOP-C                   PIC S9(4) COMP-5.
                 20  PROFL-ON-TOP-O                   PIC X.
                 20  PROFL-ON-TOP-M                   PIC X.
               15  PROFL-DROPPED-FILES-A.
                 20  PROFL-DROPPED-FILES-P            PIC X.
                 20  PROFL-DROPPED-FILES-C            PIC S9(4) COMP-5.
                 20  PROFL-DROPPED-FILES-O            PIC X.
                 20  PROFL-DROPPED-FILES-M            PIC X.
               15  PROFL-TRANSPARENT-A.
                 20  PROFL-TRANSPARENT-P              PIC X.
                 20  PROFL-TRANSPARENT-C              PIC S9(4) COMP-5.
                 20  PROFL-TRANSPARENT-O              PIC X.
                 20  PROFL-TRANSPARENT-M              PIC X.
               15  PROFL-RAISED-A.
                 20  PROFL-RAISED-P                   PIC X.
                 20  PROFL-RAISED-C                   PIC S9(4) COMP-5.
                 20  PROFL-RAISED-O                   PIC X.
                 20  PROFL-RAISED-M                   PIC X.
               15  PROFL-SUNKEN-A.
                 20  PROFL-SUNKEN-P                   PIC X.
                 20  PROFL-SUNKEN-C                   PIC S9(4) COMP-5.
                 20  PROFL-SUNKEN-O                   PIC X.
                 20  PROFL-SUNKEN-M                   PIC X.
               15  PROFL-STATIC-EDGE-A.
                 20  PROFL-STATIC-EDGE-P              PIC X.
                 20  PROFL-STATIC-EDGE-C              PIC S9(4) COMP-5.
                 20  PROFL-STATIC-EDGE-O              PIC X.
                 20  PROFL-STATIC-EDGE-M              PIC X.
               15  PROFL-SAVED-STATE-A.
                 20  PROFL-SAVED-STATE-P              PIC X.
                 20  PROFL-SAVED-STATE-C              PIC S9(4) COMP-5.
                 20  PROFL-SAVED-STATE-O              PIC X.
                 20  PROFL-SAVED-STATE-M              PIC X.
               15  PROFL-NOT-CAPTIVE-A.
                 20  PROFL-NOT-CAPTIVE-P              PIC X.
                 20  PROFL-NOT-CAPTIVE-C              PIC S9(4) COMP-5.
                 20  PROFL-NOT-CAPTIVE-O              PIC X.
                 20  PROFL-NOT-CAPTIVE-M              PIC X.
               15  PROFL-MODAL-A.
                 20  PROFL-MODAL-P                    PIC X.
                 20  PROFL-MODAL-C                    PIC S9(4) COMP-5.
                 20  PROFL-MODAL-O                    PIC X.
                 20  PROFL-MODAL-M                    PIC X.
               15  PROFL-AUTO-GROUP-A.
                 20  PROFL-AUTO-GROUP-P               PIC X.
                 20  PROFL-AUTO-GROUP-C               PIC S9(4) COMP-5.
                 20  PROFL-AUTO-GROUP-O               PIC X.
                 20  PROFL-AUTO-GROUP-M               PIC X.
               15  PROFL-SHOW-VALUES-A.
                 20  PROFL-SHOW-VALUES-P              PIC X.
                 20  PROFL-SHOW-VALUES-C              PIC S9(4) COMP-5.
                 20  PROFL-SHOW-VALUES-O              PIC X.
                 20  PROFL-SHOW-VALUES-M              PIC X.
               15  PROFL-PREVENT-UPDATE-A.
                 20  PROFL-PREVENT-UPDATE-P           PIC X.
                 20  PROFL-PREVENT-UPDATE-C           PIC S9(4) COMP-5.
                 20  PROFL-PREVENT-UPDATE-O           PIC X.
                 20  PROFL-PREVENT-UPDATE-M           PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEPROFL-ATTRIBUTE-TABLE.
               15  QVEPROFL-ATTRIBUTE-BLOCK
                                       OCCURS 65 INDEXED QVEPROFL-IDX.
                 20  QVEPROFL-FIELD-PAINT             PIC X.
                 20  QVEPROFL-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEPROFL-FIELD-OPTION            PIC X.
                 20  QVEPROFL-FIELD-MISC              PIC X.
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
             10  QVEPROFL-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(38) VALUE
              'GUI Quorvel Editor Application Profile'.
               15  M--PROFL-BROWSE-SOURCE            PIC X(3) VALUE
              '...'.
               15  M--PROFL-BROWSE-BACKUP            PIC X(3) VALUE
              '...'.
               15  M--PROFL-BROWSE-PROGRAMS          PIC X(3) VALUE
              '...'.
               15  M--USE-NOT-USED                   PIC X(13) VALUE
              'Cell Not Used'.
               15  M--USE-SPACER                     PIC X(12) VALUE
              'Empty Spacer'.
               15  M--USE-PRIOR-CONTENT              PIC X(23) VALUE
              'Prior Content-Unchanged'.
               15  M--USE-ERRORS                     PIC X(14) VALUE
              'Error Messages'.
               15  M--USE-FIELD-HELP                 PIC X(10) VALUE
              'Field Help'.
               15  M--USE-ERRORS-OR-HELP             PIC X(20) VALUE
              'Errors or Field Help'.
               15  M--USE-DEFINITIONS                PIC X(22) VALUE
              'Data Field Definitions'.
               15  M--USE-MESSAGES                   PIC X(21) VALUE
              'Messages from Program'.
               15  M--USE-ERRORS-OR-MESSAGE          PIC X(26) VALUE
              'Errors or Program Messages'.
               15  M--USE-LANGUAGE                   PIC X(21) VALUE
              'Current Language Name'.
               15  M--USE-SHIFT-STATES               PIC X(21) VALUE
              'Keyboard Shift States'.
               15  M--USE-TIME                       PIC X(22) VALUE
              'Time from system clock'.
               15  M--USE-DATE                       PIC X(22) VALUE
              'Date from system clock'.
               15  M--USE-SPECIAL-FIELD              PIC X(24) VALUE
              'Special Field in Panel-1'.
               15  C--CTL-0001                       PIC X(86) VALUE
              'File locations (directory path or UNC path where files' &
              ' are to be placed by the editor)'.
               15  C--CTL-0002                       PIC X(15) VALUE
              'Panel copybooks'.
               15  C--CTL-0004                       PIC X(3) VALUE
              '...'.
               15  C--CTL-0005                       PIC X(16) VALUE
              'Backup copybooks'.
               15  C--CTL-0007                       PIC X(3) VALUE
              '...'.
               15  C--CTL-0008                       PIC X(19) VALUE
              'Generated  programs'.
               15  C--CTL-0010                       PIC X(3) VALUE
              '...'.
               15  C--CTL-0011                       PIC X(37) VALUE
              'Default extension for panel copybooks'.
               15  C--CTL-0013                       PIC X(15) VALUE
              'Copybook format'.
               15  C--PROFL-FORMAT-STANDARD          PIC X(23) VALUE
              'Columns 7-72 (Standard)'.
               15  C--PROFL-FORMAT-SHIFTED           PIC X(37) VALUE
              'Columns 1-66 (Shifted 6 columns left)'.
               15  C--PROFL-FORMAT-LONG              PIC X(26) VALUE
              'Columns 1-128 (Long lines)'.
               15  C--PROFL-HISTORIES                PIC X(37) VALUE
              'Keep Change History in panel comments'.
               15  C--CTL-0018                       PIC X(14) VALUE
              'COBOL compiler'.
               15  C--CTL-0019                       PIC X(33) VALUE
              '(Compiler default is recommended)'.
               15  C--PROFL-OLD-CONTINUATION         PIC X(43) VALUE
              'COBOL-74 style continuation (IBM, AcuCOBOL)'.
               15  C--CTL-0021                       PIC X(28) VALUE
              'Default type for new panels:'.
               15  C--CTL-0022                       PIC X(140) VALUE
              "New panels start as the type chosen here. Choose the t" &
              "ype you intend to use most frequently; each panel's ty" &
              "pe can be changed in the editor.".
               15  C--CTL-0024                       PIC X(45) VALUE
              'Show me the Defaults for panels of this type:'.
               15  C--PROFL-SHOW-BASE                PIC X(10) VALUE
              'Base Panel'.
               15  C--PROFL-SHOW-POPUP               PIC X(6) VALUE
              'Pop Up'.
               15  C--PROFL-SHOW-EMBEDDED            PIC X(8) VALUE
              'Embedded'.
               15  C--PROFL-SHOW-SHEET               PIC X(14) VALUE
              'Property Sheet'.
               15  C--PROFL-SHOW-MAIN                PIC X(4) VALUE
              'Main'.
               15  C--PROFL-SHOW-MDI-MAIN            PIC X(8) VALUE
              'MDI Main'.
               15  C--PROFL-SHOW-MDI-WINDOW          PIC X(10) VALUE
              'MDI Window'.
               15  C--CTL-0032                       PIC X(91) VALUE
              'Be sure to use the radio buttons above to show and set' &
              ' the defaults for each type of panel.'.
               15  C--CTL-0033                       PIC X(27) VALUE
              "Size of panel's client area".
               15  C--CTL-0034                       PIC X(5) VALUE
              'Width'.
               15  C--CTL-0036                       PIC X(6) VALUE
              'Height'.
               15  C--CTL-0038                       PIC X(9) VALUE
              'Title bar'.
               15  C--PROFL-NO-TITLE-BAR             PIC X(12) VALUE
              'No title bar'.
               15  C--PROFL-MAXIMIZE-MINIMIZE        PIC X(17) VALUE
              'Maximize/Minimize'.
               15  C--PROFL-CONTEXT-HELP             PIC X(16) VALUE
              'Context help (?)'.
               15  C--PROFL-NO-BUTTONS               PIC X(23) VALUE
              'No buttons on title bar'.
               15  C--CTL-0043                       PIC X(19) VALUE
              'Window Presentation'.
               15  C--PROFL-SYSTEM-MENU              PIC X(26) VALUE
              'System menu and "X" button'.
               15  C--PROFL-SCROLLBARS               PIC X(24) VALUE
              'Has scrollbars if needed'.
               15  C--PROFL-ON-TOP                   PIC X(13) VALUE
              'Always on top'.
               15  C--PROFL-DROPPED-FILES            PIC X(21) VALUE
              'Accepts dropped files'.
               15  C--CTL-0048                       PIC X(24) VALUE
              'Appearance (nonstandard)'.
               15  C--PROFL-TRANSPARENT              PIC X(22) VALUE
              'Transparent background'.
               15  C--CTL-0050                       PIC X(6) VALUE
              'Border'.
               15  C--PROFL-RAISED                   PIC X(17) VALUE
              'Raised appearance'.
               15  C--PROFL-SUNKEN                   PIC X(17) VALUE
              'Sunken appearance'.
               15  C--PROFL-STATIC-EDGE              PIC X(16) VALUE
              'Static edge look'.
               15  C--CTL-0054                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--PROFL-SAVED-STATE              PIC X(43) VALUE
              'Save/restore panel state using the registry'.
               15  C--PROFL-NOT-CAPTIVE              PIC X(19) VALUE
              'Not captive in main'.
               15  C--PROFL-MODAL                    PIC X(27) VALUE
              'Modal (disables all others)'.
               15  C--CTL-0058                       PIC X(62) VALUE
              'Select the Panel type for which you want to defind Sta' &
              'tus-bars'.
               15  C--CTL-0060                       PIC X(15) VALUE
              'About the cells'.
               15  C--CTL-0061                       PIC X(125) VALUE
              'Slow click the width column to change status bar width' &
              '.  Select a line and right click to set usage for that' &
              ' status bar cell.'.
               15  C--CTL-0062                       PIC X(73) VALUE
              'Widths are counted in characters; a cell not used is l' &
              'eft out of the bar.'.
               15  C--CTL-0063                       PIC X(53) VALUE
              'Cells stand in the bar in the order of their numbers.'.
               15  C--CTL-0064                       PIC X(63) VALUE
              'Widths from 300 on are not kept when the profile is re' &
              'ad again.'.
               15  C--CTL-0065                       PIC X(31) VALUE
              'The cells of the selected type:'.
               15  C--CTL-0067                       PIC X(29) VALUE
              'Language names for new panels'.
               15  C--CTL-0068                       PIC X(10) VALUE
              'Language 1'.
               15  C--CTL-0070                       PIC X(10) VALUE
              'Language 2'.
               15  C--CTL-0072                       PIC X(10) VALUE
              'Language 3'.
               15  C--CTL-0074                       PIC X(10) VALUE
              'Language 4'.
               15  C--CTL-0076                       PIC X(10) VALUE
              'Language 5'.
               15  C--CTL-0078                       PIC X(10) VALUE
              'Language 6'.
               15  C--CTL-0080                       PIC X(10) VALUE
              'Language 7'.
               15  C--CTL-0082                       PIC X(10) VALUE
              'Language 8'.
               15  C--CTL-0084                       PIC X(10) VALUE
              'Language 9'.
               15  C--CTL-0086                       PIC X(11) VALUE
              'Language 10'.
               15  C--CTL-0088                       PIC X(154) VALUE
              'Language names appear in the copybooks the editor writ' &
              'es, so each must be a single legal COBOL word: letters' &
              ', digits and hyphens, beginning with a letter.'.
               15  C--CTL-0089                       PIC X(78) VALUE
              'Other applications (your COBOL workbench or programmin' &
              'g editor, Notepad, etc.)'.
               15  C--CTL-0090                       PIC X(67) VALUE
              'Full path and filename of add-in (example:  C:\Windows' &
              '\Notepad.exe)'.
               15  C--CTL-0103                       PIC X(129) VALUE
              'Check this box to launch the application automatically' &
              ' when the editor is started; otherwise it simply appea' &
              'rs on the Tools menu.'.
               15  C--CTL-0104                       PIC X(32) VALUE
              'GUI Quorvel panel editor options'.
               15  C--PROFL-SUPPRESS-SPLASH          PIC X(22) VALUE
              'Suppress splash screen'.
               15  C--PROFL-SNAP-OFF                 PIC X(8) VALUE
              'Snap Off'.
               15  C--PROFL-SNAP-FINE                PIC X(9) VALUE
              'Snap Fine'.
               15  C--PROFL-SNAP-COARSE              PIC X(11) VALUE
              'Snap Coarse'.
               15  C--PROFL-AUTO-GROUP               PIC X(41) VALUE
              'Automatically BIND contents of groupboxes'.
               15  C--PROFL-SHOW-VALUES              PIC X(40) VALUE
              'Show content of VALUE clause in controls'.
               15  C--PROFL-PREVENT-UPDATE           PIC X(31) VALUE
              'Prevent daily Check-For-Updates'.
               15  H--PROFL-OLD-CONTINUATION         PIC X(60) VALUE
              "For compilers that can't handle newer & continuation m" &
              "ethod.".
               15  H--PROFL-DEFAULT-TYPE             PIC X(56) VALUE
              'Select What panel type you intend to use most frequent' &
              'ly'.
               15  H--PROFL-CELLS                    PIC X(45) VALUE
              'Status Bar Cell Usage (right click to define)'.
               15  H--PROFL-PREVENT-UPDATE           PIC X(79) VALUE
              'If unchecked, system will check the web once per day f' &
              'or updates to GUI Quorvel'.
               15  P--PAGE-01                        PIC X(23) VALUE
              'Directories and Formats'.
               15  P--PAGE-02                        PIC X(10) VALUE
              'Appearance'.
               15  P--PAGE-03                        PIC X(16) VALUE
              'Status Bar Cells'.
               15  P--PAGE-04                        PIC X(9) VALUE
              'Languages'.
               15  P--PAGE-05                        PIC X(16) VALUE
              'Tools && Options'.
               15  E--EXTRA-STRING-001               PIC X(5) VALUE
              'Width'.
               15  E--EXTRA-STRING-002               PIC X(4) VALUE
              'Cell'.
               15  E--EXTRA-STRING-003               PIC X(66) VALUE
              'Status Bar Cell Use (right click to select content for' &
              ' this cell).'.
               15  T--PROFL-BROWSE-SOURCE            PIC X(26) VALUE
              'Browse to Select Directory'.
               15  T--PROFL-BROWSE-BACKUP            PIC X(26) VALUE
              'Browse to Select Directory'.
               15  T--PROFL-BROWSE-PROGRAMS          PIC X(26) VALUE
              'Browse to Select Directory'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEPROFL-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEPROFL-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEPROFL-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEPROFL-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEPROFL-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEPROFL-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEPROFL-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF52200000E21000000500560E0000A6040000140A000089500E' &
            X'0000FA010000AE0381B527C232010000380100003E010000A40100' &
            X'003E040000C4050000E2050000F40500005A0600005A060000A9'.
           05  FILLER                                PIC X(80) VALUE
            X'1E0000BD1E0000551D00004F200000502000005020000050202E81' &
            X'0103819A038B010005006F0041000100110381030381DB0381DB0B' &
            X'86880100001A011681112F875020000001000103832600270383'.
           05  FILLER                                PIC X(80) VALUE
            X'03002A038303002D038303003003830D003D03830C004903831700' &
            X'6003830E006E03830A0078038314008C03831600A203831500B703' &
            X'831A00D103831500E603831500FB039916001101000016002701'.
           05  FILLER                                PIC X(80) VALUE
            X'000018003F0100005600950100000F078BA40100000300A7010000' &
            X'10078BB70100000300BA01000013078BCD0100000300D001000025' &
            X'07BBF50100000F000402000017001B0200002500400200001A00'.
           05  FILLER                                PIC X(80) VALUE
            X'5A02000025007F0200000E008D0200002100AE0200002B00D90200' &
            X'001C00F50200008C07C1810300002D00AE0300000A00B803000006' &
            X'00BE0300000800C60300000E00D40300000400D80300000800E0'.
           05  FILLER                                PIC X(80) VALUE
            X'0300000A00EA0300005B00450400001B0060040000050785650400' &
            X'000607FF6B0400000900740400000C008004000011009104000010' &
            X'00A10400001700B80400001300CB0400001A00E50400001800FD'.
           05  FILLER                                PIC X(80) VALUE
            X'0400000D000A05000015001F05000018003705000016004D050000' &
            X'060053050000110064050000110075050000100085050000100095' &
            X'0500002B00C00500001300D30500001B00EE0500003E000005A3'.
           05  FILLER                                PIC X(80) VALUE
            X'2C0600000F003B0600007D00B80600004900010700003500360700' &
            X'003F00750700001F078B940700001D00B10700000A0785BB070000' &
            X'0A0785C50700000A0785CF0700000A0785D90700000A0785E307'.
           05  FILLER                                PIC X(80) VALUE
            X'00000A0785ED0700000A0785F70700000A0785010800000A07850B' &
            X'0800000B0791160800009A00B00800004E00FE0800004349B54109' &
            X'00008100C20900002000E20900001600F80900000800000A0000'.
           05  FILLER                                PIC X(80) VALUE
            X'0900090A00000B00140A000029003D0A00002800650A00001F1F85' &
            X'840A00003C198BC00A00003800F80A00002D7F7F3BC7250B00004F' &
            X'00740B000017008B0B00000A00950B00001000A50B00000900AE'.
           05  FILLER                                PIC X(80) VALUE
            X'0B00001000BE0B00000500C30B00000400C70B00004200090C0000' &
            X'1A00230C00001A003D0C00001A55830A00010F8106038104038548' &
            X'0100004A0384070001500F830700010F810C03811403814A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F830100010581010383FF00010381580381120381E2' &
            X'03810C0384800081500D8541000800010D8701003C010000120381' &
            X'0E03810C058201500F830700010F810C03812603814A03810805'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F830100010686010000FF00020381580381240381E20381' &
            X'0C0384800081500D8541000800010D8702003C0100002403810E03' &
            X'810C058201500F830700010F810C03813803814A038108058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F830100010587FF010000FF00030381580381360381E203810C' &
            X'0384800081500D8541000800010D8703003C0100003603810E0381' &
            X'0C058201500F830700010F810C03815403819603810805820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F830100010587FE0200000A00040381A603815203813003810C03' &
            X'84800081500D8541000A00010F81060381640381A4038142038407' &
            X'0001500F8304000105870E03000001000803810C03817003819A'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384090003500D85410004000105870F0300000100090381' &
            X'0C03817C03819A03810A0384090001500D85410004000105871003' &
            X'000001000A03810C03818803819A03810A0384090001500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'0002000105870803000001000503810C03819603819A03810A0384' &
            X'030001500D8541000A00010F81B003816403819E03814203840700' &
            X'01500F830700010F81B6038170038192038108058201500F8302'.
           05  FILLER                                PIC X(80) VALUE
            X'00010587090300000100060381B603817E03819403811403840320' &
            X'01500D8541000A00010F81060381AA0385480100003C0384070001' &
            X'500F830700010F810C0381B60381BE038128058201500F830500'.
           05  FILLER                                PIC X(80) VALUE
            X'0105871103000004000B0381D20381B603817603812803840100A1' &
            X'500D8541000700020F81080381060381C8038108058201500F8304' &
            X'00020587EA09000001002703810803811203814E03810A038409'.
           05  FILLER                                PIC X(80) VALUE
            X'0003500B87800041000400020587EB09000001002803815A038112' &
            X'03814E03810A0384090001500B87800041000400020587EC090000' &
            X'0100290381AC03811203814E03810A0384090001500B87800041'.
           05  FILLER                                PIC X(80) VALUE
            X'000400020587ED09000001002A0381FE03811203814E03810A0384' &
            X'090001500B87800041000400020587EE09000001002B0381080381' &
            X'1E03814E03810A0384090001500B87800041000400020587EF09'.
           05  FILLER                                PIC X(80) VALUE
            X'000001002C03815A03811E03814E03810A0384090001500B878000' &
            X'41000400020587F009000001002D0381AC03811E03814E03810A03' &
            X'84090001500B87800041000700020F810803812C038544010000'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F830A00020F81060381380381A00381220384070001' &
            X'500F830700020F810C038146038118038108058201500F83010002' &
            X'0587F109000009002E03812603814403812C03810C0384820081'.
           05  FILLER                                PIC X(80) VALUE
            X'500E84010700020F815803814603811C038108058201500F830100' &
            X'020587FA09000009002F03817403814403812C03810C0384820081' &
            X'500E84010A00020F81AC0381380381A20381460384070001500F'.
           05  FILLER                                PIC X(80) VALUE
            X'830200020587030A00000100300381B203814403819603810A0384' &
            X'030001500D8541000400020587040A00000100310381B203815003' &
            X'819603810A0384090003500D8541000400020587050A00000100'.
           05  FILLER                                PIC X(80) VALUE
            X'320381B203815C03819603810A0384090001500D85410004000205' &
            X'87060A00000100330381B203816803819603810A0384090001500D' &
            X'8541000A00020F810603815E0381A00381400384070001500F83'.
           05  FILLER                                PIC X(80) VALUE
            X'0200020587070A000001003403810C03816A03819603810A038403' &
            X'0001500D8541000200020587080A000001003503810C0381760381' &
            X'9603810A0384030001500D8541000200020587090A0000010036'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C03818203819603810A0384030001500D8541000200020587' &
            X'0A0A000001003703810C03818E03819603810A0384030001500D85' &
            X'41000A00020F81AC0381820381A203811C0384070001500F8302'.
           05  FILLER                                PIC X(80) VALUE
            X'000205870B0A00000100380381B203818E03819603810A03840300' &
            X'01500D8541000A00020F81060381A20381A0038134038407000150' &
            X'0F8302000205870C0A000001003903810C0381AE03819603810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384030001500D85410002000205870D0A000001003A03810C0381' &
            X'BA03819603810A0384030001500D85410002000205870E0A000001' &
            X'003B03810C0381C603819603810A0384030001500D8541000A00'.
           05  FILLER                                PIC X(80) VALUE
            X'020F81AC0381A20381A20381340384070001500F8302000205870F' &
            X'0A000001003C0381B20381AE03819A03810A0384030001500D8541' &
            X'000200020587100A000001003D0381B20381BA03819A03810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84030001500D8541000200020587110A000001003E0381B20381C6' &
            X'03819A03810A0384030001500D8541000700030F81080381060381' &
            X'82038110058201500F85050003001603870A0300000400070381'.
           05  FILLER                                PIC X(80) VALUE
            X'0803811803816E03815003840100A1500B87400041000A00030F81' &
            X'0803816E03816E0381780384070001500F830700030F810E03817A' &
            X'038164038120058201500F830700030F810E03819C0381640381'.
           05  FILLER                                PIC X(80) VALUE
            X'18058201500F830700030F810E0381B6038164038110058201500F' &
            X'830700030F810E0381C803816403811C058201500F830700030F81' &
            X'7E0381060381D0038108058201500F85100003002C038B150300'.
           05  FILLER                                PIC X(80) VALUE
            X'0009000C0004007E0381100381D00381D60384010281500D854100' &
            X'0A00040F8106038104038548010000960384070001500F83070004' &
            X'0F810C03811403812C038108058201500F8301000405871E0300'.
           05  FILLER                                PIC X(80) VALUE
            X'0014000D03813A03811203816403810C0384800081500D85410007' &
            X'00040F810C03812803812C038108058201500F8301000405873203' &
            X'000014000E03813A03812603816403810C0384800081500D8541'.
           05  FILLER                                PIC X(80) VALUE
            X'000700040F810C03813C03812C038108058201500F830100040587' &
            X'4603000014000F03813A03813A03816403810C0384800081500D85' &
            X'41000700040F810C03815003812C038108058201500F83010004'.
           05  FILLER                                PIC X(80) VALUE
            X'05875A03000014001003813A03814E03816403810C038480008150' &
            X'0D8541000700040F810C03816403812C038108058201500F830100' &
            X'0405876E03000014001103813A03816203816403810C03848000'.
           05  FILLER                                PIC X(80) VALUE
            X'81500D8541000700040F81AC03811403812C038108058201500F83' &
            X'0100040587820300001400120381DA03811203816403810C038480' &
            X'0081500D8541000700040F81AC03812803812C03810805820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F830100040587960300001400130381DA03812603816403810C03' &
            X'84800081500D8541000700040F81AC03813C03812C038108058201' &
            X'500F830100040587AA0300001400140381DA03813A0381640381'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384800081500D8541000700040F81AC03815003812C03810805' &
            X'8201500F830100040587BE0300001400150381DA03814E03816403' &
            X'810C0384800081500D8541000700040F81AC03816403812C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'08058201500F830100040587D20300001400160381DA0381620381' &
            X'6403810C0384800081500D8541000700040F810C03817A03853C01' &
            X'00001C058201500F830A00050F81060381040385480100008C03'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F830700050F810C0381100385040100000805820150' &
            X'0F830100050587E6030000FF001703810C03811C0385220100000C' &
            X'0384800081500D8541000200050587E009000001001D03853601'.
           05  FILLER                                PIC X(80) VALUE
            X'00001D03811403810A0384030001500D8541000100050587E50400' &
            X'00FF001803810C03812A0385220100000C0384800081500D854100' &
            X'0200050587E109000001001E0385360100002B03811403810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84030001500D8541000100050587E4050000FF001903810C038138' &
            X'0385220100000C0384800081500D8541000200050587E209000001' &
            X'001F0385360100003903811403810A0384030001500D85410001'.
           05  FILLER                                PIC X(80) VALUE
            X'00050587E3060000FF001A03810C0381460385220100000C038480' &
            X'0081500D8541000200050587E30900000100200385360100004703' &
            X'811403810A0384030001500D8541000100050587E2070000FF00'.
           05  FILLER                                PIC X(80) VALUE
            X'1B03810C0381540385220100000C0384800081500D854100020005' &
            X'0587E40900000100210385360100005503811403810A0384030001' &
            X'500D8541000100050587E1080000FF001C03810C038162038522'.
           05  FILLER                                PIC X(80) VALUE
            X'0100000C0384800081500D8541000200050587E509000001002203' &
            X'85360100006303811403810A0384030001500D8541000700050F81' &
            X'0C03817203853C0100001A058201500F830A00050F8106038194'.
           05  FILLER                                PIC X(80) VALUE
            X'038548010000540384070001500F830200050587E6090000010023' &
            X'03810C0381A003819603810A0384030001500D8541000400050587' &
            X'E709000001002403810C0381AE03816403810A0384090003500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8541000400050587E809000001002503810C0381BA03816403810A' &
            X'0384090001500D8541000400050587E909000001002603810C0381' &
            X'C603816403810A0384090001500D8541000200050587120A0000'.
           05  FILLER                                PIC X(80) VALUE
            X'01003F0381AC0381A003819E03810A0384030001500D8541000200' &
            X'050587130A00000100400381AC0381AE03819E03810A0384030001' &
            X'500D8541000200050587140A00000100410381AC0381BC03819E'.
           05  FILLER                                PIC X(80) VALUE
            X'03810A0384030001500D85410038311D118338311E118338311F11' &
            X'8332310F0B814205833231100B814205833231110B814205833231' &
            X'120B814205833231130B814205833231140B814205833231150B'.
           05  FILLER                                PIC X(80) VALUE
            X'814205833231160B814205833231170B814205833231180B814205' &
            X'833231190B8142058332311A0B8142058332311B0B814205833231' &
            X'1C0B81421981AA03812C0583020004038502001400410581AA05'.
           05  FILLER                                PIC X(80) VALUE
            X'8302000A0387080014004100D60389D00300000200240024039B14' &
            X'002F00030089138A138B138C130200410003000300410001001E04' &
            X'89060002004100020016048908001E0041000300967F7F238320'.
           05  FILLER                                PIC X(2) VALUE
            X'0000'.


       01  QVEPROFL-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : PROFL-BAR-TYPE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 PROFL-BAR-TYPE-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  PROFL-BAR-TYPE-MAX PIC 9(4) COMP-5 VALUE 8.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  PROFL-BAR-TYPE-SELS VALUE LOW-VALUES.
               15  PROFL-BAR-TYPE-SEL OCCURS 8 INDEXED
                                           PROFL-BAR-TYPE-SDX PIC X.
                 88 PROFL-BAR-TYPE-SELECTED VALUE 'S'.
                 88 PROFL-BAR-TYPE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PROFL-BAR-TYPE-TBL.
               15  DAT--11-44 PIC X(44) VALUE
                         'Default             Full Screen         Popu'.
               15  DAT--55-44 PIC X(44) VALUE
                         'p Window        MDI Window          Embedded'.
               15  DAT--99-44 PIC X(44) VALUE
                         ' Window     Property Sheet      Main (Contai'.
               15  DAT--143-28 PIC X(28) VALUE
                                                     'ner)    MDI Main'.
             10  FILLER REDEFINES PROFL-BAR-TYPE-TBL.
               15  PROFL-BAR-TYPE-ITM OCCURS 8 INDEXED
                                          PROFL-BAR-TYPE-IDX.
                 20  PROFL-BAR-TYPE-VAL          PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : PROFL-DEFAULT-TYPE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 PROFL-DEFAULT-TYPE-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  PROFL-DEFAULT-TYPE-MAX PIC 9(4) COMP-5 VALUE 2.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  PROFL-DEFAULT-TYPE-SELS VALUE LOW-VALUES.
               15  PROFL-DEFAULT-TYPE-SEL OCCURS 2 INDEXED
                                           PROFL-DEFAULT-TYPE-SDX PIC X.
                 88 PROFL-DEFAULT-TYPE-SELECTED VALUE 'S'.
                 88 PROFL-DEFAULT-TYPE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PROFL-DEFAULT-TYPE-TBL.
               15  DAT--175-40 PIC X(40) VALUE
                                     'Full Screen         Popup Window'.
             10  FILLER REDEFINES PROFL-DEFAULT-TYPE-TBL.
               15  PROFL-DEFAULT-TYPE-ITM OCCURS 2 INDEXED
                                          PROFL-DEFAULT-TYPE-IDX.
                 20  PROFL-DEFAULT-TYPE-VAL          PIC X(20).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : PROFL-CELLS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 PROFL-CELLS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  PROFL-CELLS-COMMANDS.
      *                         : These return low-values after call.
               15  PROFL-CELLS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  PROFL-CELLS-RESET            VALUE 'R'.
               15  PROFL-CELLS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  PROFL-CELLS-TOGGLES.
      *                         : Change to other listview styles
               15  PROFL-CELLS-VIEW            PIC X VALUE LOW-VALUES.
                 88  PROFL-CELLS-ICON             VALUE '1'.
                 88  PROFL-CELLS-SMALL-ICON       VALUE '2'.
                 88  PROFL-CELLS-LIST             VALUE '3'.
                 88  PROFL-CELLS-REPORT           VALUE '4'.
                 88  PROFL-CELLS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  PROFL-CELLS-CACHING        PIC X VALUE LOW-VALUES.
                 88  PROFL-CELLS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  PROFL-CELLS-PRELOAD-CACHE       VALUE 'P'.
                 88  PROFL-CELLS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  PROFL-CELLS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  PROFL-CELLS-SCROLL-X          PIC X(2) VALUE
                                              HIGH-VALUES.
               88  PROFL-CELLS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES PROFL-CELLS-SCROLL-X.
               15  PROFL-CELLS-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in PROFL-CELLS
             10  PROFL-CELLS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  PROFL-CELLS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  PROFL-CELLS-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  PROFL-CELLS-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  PROFL-CELLS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  PROFL-CELLS-SEL1-KEY        PIC X(2)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  PROFL-CELLS-SEL2-KEY        PIC X(2)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  PROFL-CELLS-REC1-COL1       PIC X(3)
                                              VALUE LOW-VALUES.
               15  PROFL-CELLS-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  PROFL-CELLS-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PROFL-CELLS-TBL.
               15  DAT--251-940 PIC X(940) VALUE LOW-VALUES.
             10  FILLER REDEFINES PROFL-CELLS-TBL.
               15  PROFL-CELLS-ROW OCCURS 20 INDEXED PROFL-CELLS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  PROFL-CELLS--SELECT       PIC X.
                   88 PROFL-CELLS--SELECTED VALUE 'S'.
                 20  PROFL-CELLS--COLOR        PIC XX.
                 20  PROFL-CELLS--FONT         PIC X.
                 20  PROFL-CELLS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  PROFL-CELLS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  PROFL-CELLS--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  PROFL-CELLS-COL1           PIC X(3).
                 20  PROFL-CELLS-COL2           PIC X(2).
                 20  PROFL-CELLS-COL3           PIC X(30).


       01  QVEPROFL-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PROFL-SOURCE-DIRECTORY         PIC X(255) VALUE SPACE.
           05  PROFL-BACKUP-DIRECTORY         PIC X(255) VALUE SPACE.
           05  PROFL-PROGRAMS-DIRECTORY       PIC X(255) VALUE SPACE.
           05  PROFL-EXTENSION                PIC X(10) VALUE SPACE.

           05  PROFL-HISTORIES                PIC 9 VALUE 0.
               88 PROFL-HISTORIES-ON  VALUE 1.
               88 PROFL-HISTORIES-OFF VALUE 0.

           05  PROFL-OLD-CONTINUATION         PIC 9 VALUE 0.
               88 PROFL-OLD-CONTINUATION-ON  VALUE 1.
               88 PROFL-OLD-CONTINUATION-OFF VALUE 0.
           05  PROFL-BAR-TYPE                 PIC 9(4) VALUE ZERO.
             88  PROFL-BAR-TYPE-NONE-SELECTED   VALUE ZERO.

           05  PROFL-FORMAT-STANDARD          PIC 9 VALUE 0.
               88 PROFL-FORMAT-STANDARD-ON  VALUE 1.
               88 PROFL-FORMAT-STANDARD-OFF VALUE 0.

           05  PROFL-FORMAT-SHIFTED           PIC 9 VALUE 0.
               88 PROFL-FORMAT-SHIFTED-ON  VALUE 1.
               88 PROFL-FORMAT-SHIFTED-OFF VALUE 0.

           05  PROFL-FORMAT-LONG              PIC 9 VALUE 0.
               88 PROFL-FORMAT-LONG-ON  VALUE 1.
               88 PROFL-FORMAT-LONG-OFF VALUE 0.
           05  PROFL-DEFAULT-TYPE             PIC 9(4) VALUE ZERO.
             88  PROFL-DEFAULT-TY-NONE-SELECTED   VALUE ZERO.
           05  PROFL-CELLS                    PIC 9(9) VALUE ZERO.
             88  PROFL-CELLS-NONE-SELECTED   VALUE ZERO.
           05  PROFL-LANGUAGE-1               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-2               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-3               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-4               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-5               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-6               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-7               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-8               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-9               PIC X(20) VALUE SPACE.
           05  PROFL-LANGUAGE-10              PIC X(20) VALUE SPACE.
           05  PROFL-ADDIN-1                  PIC X(255) VALUE SPACE.
           05  PROFL-ADDIN-2                  PIC X(255) VALUE SPACE.
           05  PROFL-ADDIN-3                  PIC X(255) VALUE SPACE.
           05  PROFL-ADDIN-4                  PIC X(255) VALUE SPACE.
           05  PROFL-ADDIN-5                  PIC X(255) VALUE SPACE.
           05  PROFL-ADDIN-6                  PIC X(255) VALUE SPACE.

           05  PROFL-AUTO-LAUNCH-1            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-1-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-1-OFF VALUE 0.

           05  PROFL-AUTO-LAUNCH-2            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-2-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-2-OFF VALUE 0.

           05  PROFL-AUTO-LAUNCH-3            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-3-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-3-OFF VALUE 0.

           05  PROFL-AUTO-LAUNCH-4            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-4-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-4-OFF VALUE 0.

           05  PROFL-AUTO-LAUNCH-5            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-5-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-5-OFF VALUE 0.

           05  PROFL-AUTO-LAUNCH-6            PIC 9 VALUE 0.
               88 PROFL-AUTO-LAUNCH-6-ON  VALUE 1.
               88 PROFL-AUTO-LAUNCH-6-OFF VALUE 0.

           05  PROFL-SUPPRESS-SPLASH          PIC 9 VALUE 0.
               88 PROFL-SUPPRESS-SPLASH-ON  VALUE 1.
               88 PROFL-SUPPRESS-SPLASH-OFF VALUE 0.

           05  PROFL-SNAP-OFF                 PIC 9 VALUE 0.
               88 PROFL-SNAP-OFF-ON  VALUE 1.
               88 PROFL-SNAP-OFF-OFF VALUE 0.

           05  PROFL-SNAP-FINE                PIC 9 VALUE 0.
               88 PROFL-SNAP-FINE-ON  VALUE 1.
               88 PROFL-SNAP-FINE-OFF VALUE 0.

           05  PROFL-SNAP-COARSE              PIC 9 VALUE 0.
               88 PROFL-SNAP-COARSE-ON  VALUE 1.
               88 PROFL-SNAP-COARSE-OFF VALUE 0.

           05  PROFL-SHOW-BASE                PIC 9 VALUE 0.
               88 PROFL-SHOW-BASE-ON  VALUE 1.
               88 PROFL-SHOW-BASE-OFF VALUE 0.

           05  PROFL-SHOW-POPUP               PIC 9 VALUE 0.
               88 PROFL-SHOW-POPUP-ON  VALUE 1.
               88 PROFL-SHOW-POPUP-OFF VALUE 0.

           05  PROFL-SHOW-EMBEDDED            PIC 9 VALUE 0.
               88 PROFL-SHOW-EMBEDDED-ON  VALUE 1.
               88 PROFL-SHOW-EMBEDDED-OFF VALUE 0.

           05  PROFL-SHOW-SHEET               PIC 9 VALUE 0.
               88 PROFL-SHOW-SHEET-ON  VALUE 1.
               88 PROFL-SHOW-SHEET-OFF VALUE 0.

           05  PROFL-SHOW-MAIN                PIC 9 VALUE 0.
               88 PROFL-SHOW-MAIN-ON  VALUE 1.
               88 PROFL-SHOW-MAIN-OFF VALUE 0.

           05  PROFL-SHOW-MDI-MAIN            PIC 9 VALUE 0.
               88 PROFL-SHOW-MDI-MAIN-ON  VALUE 1.
               88 PROFL-SHOW-MDI-MAIN-OFF VALUE 0.

           05  PROFL-SHOW-MDI-WINDOW          PIC 9 VALUE 0.
               88 PROFL-SHOW-MDI-WINDOW-ON  VALUE 1.
               88 PROFL-SHOW-MDI-WINDOW-OFF VALUE 0.
           05  PROFL-WIDTH                    PIC 9(9) VALUE ZERO.
           05  PROFL-HEIGHT                   PIC 9(9) VALUE ZERO.

           05  PROFL-NO-TITLE-BAR             PIC 9 VALUE 0.
               88 PROFL-NO-TITLE-BAR-ON  VALUE 1.
               88 PROFL-NO-TITLE-BAR-OFF VALUE 0.

           05  PROFL-MAXIMIZE-MINIMIZE        PIC 9 VALUE 0.
               88 PROFL-MAXIMIZE-MINIMIZE-ON  VALUE 1.
               88 PROFL-MAXIMIZE-MINIMIZE-OFF VALUE 0.

           05  PROFL-CONTEXT-HELP             PIC 9 VALUE 0.
               88 PROFL-CONTEXT-HELP-ON  VALUE 1.
               88 PROFL-CONTEXT-HELP-OFF VALUE 0.

           05  PROFL-NO-BUTTONS               PIC 9 VALUE 0.
               88 PROFL-NO-BUTTONS-ON  VALUE 1.
               88 PROFL-NO-BUTTONS-OFF VALUE 0.

           05  PROFL-SYSTEM-MENU              PIC 9 VALUE 0.
               88 PROFL-SYSTEM-MENU-ON  VALUE 1.
               88 PROFL-SYSTEM-MENU-OFF VALUE 0.

           05  PROFL-SCROLLBARS               PIC 9 VALUE 0.
               88 PROFL-SCROLLBARS-ON  VALUE 1.
               88 PROFL-SCROLLBARS-OFF VALUE 0.

           05  PROFL-ON-TOP                   PIC 9 VALUE 0.
               88 PROFL-ON-TOP-ON  VALUE 1.
               88 PROFL-ON-TOP-OFF VALUE 0.

           05  PROFL-DROPPED-FILES            PIC 9 VALUE 0.
               88 PROFL-DROPPED-FILES-ON  VALUE 1.
               88 PROFL-DROPPED-FILES-OFF VALUE 0.

           05  PROFL-TRANSPARENT              PIC 9 VALUE 0.
               88 PROFL-TRANSPARENT-ON  VALUE 1.
               88 PROFL-TRANSPARENT-OFF VALUE 0.

           05  PROFL-RAISED                   PIC 9 VALUE 0.
               88 PROFL-RAISED-ON  VALUE 1.
               88 PROFL-RAISED-OFF VALUE 0.

           05  PROFL-SUNKEN                   PIC 9 VALUE 0.
               88 PROFL-SUNKEN-ON  VALUE 1.
               88 PROFL-SUNKEN-OFF VALUE 0.

           05  PROFL-STATIC-EDGE              PIC 9 VALUE 0.
               88 PROFL-STATIC-EDGE-ON  VALUE 1.
               88 PROFL-STATIC-EDGE-OFF VALUE 0.

           05  PROFL-SAVED-STATE              PIC 9 VALUE 0.
               88 PROFL-SAVED-STATE-ON  VALUE 1.
               88 PROFL-SAVED-STATE-OFF VALUE 0.

           05  PROFL-NOT-CAPTIVE              PIC 9 VALUE 0.
               88 PROFL-NOT-CAPTIVE-ON  VALUE 1.
               88 PROFL-NOT-CAPTIVE-OFF VALUE 0.

           05  PROFL-MODAL                    PIC 9 VALUE 0.
               88 PROFL-MODAL-ON  VALUE 1.
               88 PROFL-MODAL-OFF VALUE 0.

           05  PROFL-AUTO-GROUP               PIC 9 VALUE 0.
               88 PROFL-AUTO-GROUP-ON  VALUE 1.
               88 PROFL-AUTO-GROUP-OFF VALUE 0.

           05  PROFL-SHOW-VALUES              PIC 9 VALUE 0.
               88 PROFL-SHOW-VALUES-ON  VALUE 1.
               88 PROFL-SHOW-VALUES-OFF VALUE 0.

           05  PROFL-PREVENT-UPDATE           PIC 9 VALUE 0.
               88 PROFL-PREVENT-UPDATE-ON  VALUE 1.
               88 PROFL-PREVENT-UPDATE-OFF VALUE 0.
      *
