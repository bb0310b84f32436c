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
      *:-            Panel Name: PQVEPAN1    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 12314          *
      *:-            RuntimeRev: 9           Fields...: 65             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEPAN1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEPAN1-1-HEADER.
             10  PQVEPAN1-CURRENT-PANELSET.
               15  PQVEPAN1-PANEL-NAME        PIC X(8) VALUE 'PQVEPAN1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEPAN1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEPAN1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPAN1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEPAN1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEPAN1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEPAN1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEPAN1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEPAN1-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVEPAN1-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVEPAN1-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVEPAN1-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVEPAN1-USE-NOT-USED                 VALUE 1.
               88  PQVEPAN1-USE-SPACER                   VALUE 2.
               88  PQVEPAN1-USE-PRIOR-CONTENT            VALUE 3.
               88  PQVEPAN1-USE-ERRORS                   VALUE 4.
               88  PQVEPAN1-USE-FIELD-HELP               VALUE 5.
               88  PQVEPAN1-USE-ERRORS-OR-HELP           VALUE 6.
               88  PQVEPAN1-USE-DEFINITIONS              VALUE 7.
               88  PQVEPAN1-USE-MESSAGES                 VALUE 8.
               88  PQVEPAN1-USE-ERRORS-OR-MESSAGE        VALUE 9.
               88  PQVEPAN1-USE-LANGUAGE                 VALUE 10.
               88  PQVEPAN1-USE-SHIFT-STATES             VALUE 11.
               88  PQVEPAN1-USE-TIME                     VALUE 12.
               88  PQVEPAN1-USE-DATE                     VALUE 13.
               88  PQVEPAN1-USE-SPECIAL-FIELD            VALUE 14.
               88  PQVEPAN1-ORDER-CELLS                  VALUE 16.
               88  PQVEPAN1-ORDER-PAGES                  VALUE 15.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVEPAN1-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 PAN1-STANDARD-MAIN-H           VALUE 1001.
               88 PAN1-MDI-MAIN-H                VALUE 1002.
               88 PAN1-BASE-H                    VALUE 1003.
               88 PAN1-EMBEDDED-H                VALUE 1004.
               88 PAN1-POPUP-H                   VALUE 1005.
               88 PAN1-SHEET-H                   VALUE 1006.
               88 PAN1-MDI-WINDOW-H              VALUE 1007.
               88 PAN1-NO-TITLE-BAR-H            VALUE 1009.
               88 PAN1-RESIZABLE-H               VALUE 1033.
               88 PAN1-MESSAGE-BOX-H             VALUE 1046.
               88 PAN1-PAGE-COUNT-H              VALUE 1051.
               88 PAN1-WIZARD-H                  VALUE 1055.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 PAN1-CELLS-START-AT VALUE 5021.
               88 PAN1-CELLS-GET-NEXT VALUE 5015.
               88 PAN1-CELLS-GET-PRIOR VALUE -5015.
               88 PAN1-CELLS-SELECTION VALUE 5019.
               88 PAN1-CELLS-DBLCLICK VALUE -5019.
               88 PAN1-CELLS-EDITED VALUE 5017.
               88 PAN1-PAGES-START-AT VALUE 5002.
               88 PAN1-PAGES-GET-NEXT VALUE 5001.
               88 PAN1-PAGES-GET-PRIOR VALUE -5001.
               88 PAN1-PAGES-SELECTION VALUE 5004.
               88 PAN1-PAGES-DBLCLICK VALUE -5004.
               88 PAN1-PAGES-EDITED VALUE 5003.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEPAN1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEPAN1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEPAN1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEPAN1-DO-CLOSE                     VALUE 2.
               88  PQVEPAN1-DO-MINIMIZE                  VALUE 3.
               88  PQVEPAN1-DO-MAXIMIZE                  VALUE 4.
               88  PQVEPAN1-DO-RESTORE                   VALUE 5.
               88  PQVEPAN1-DO-ACTIVATE                  VALUE 6.
               88  PQVEPAN1-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PQVEPAN1-DO-RETURN-PAN1-CELLS        VALUE -75.
               88  PQVEPAN1-DO-RETURN-PAN1-PAGES        VALUE -82.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEPAN1-ACTIVATED-PANELSET.
               15  PQVEPAN1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEPAN1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEPAN1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEPAN1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 65.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEPAN1-ACTIVE-FIELD-DATA.
               15  PQVEPAN1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEPAN1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEPAN1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEPAN1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEPAN1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEPAN1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEPAN1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEPAN1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEPAN1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEPAN1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEPAN1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEPAN1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEPAN1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEPAN1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEPAN1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEPAN1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEPAN1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEPAN1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEPAN1-WIDTH            PIC S9(9) COMP-5 VALUE 276.
               15  PQVEPAN1-HEIGHT           PIC S9(9) COMP-5 VALUE 210.

           05  PQVEPAN1-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVEPAN1-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 7.
             10  PQVEPAN1-PAGE-FLAGS PIC X(7) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVEPAN1-PAGE-FLAGS.
               15  PQVEPAN1-PAGE-FLAG OCCURS 7 INDEXED PQVEPAN1-PF
                                              PIC X.
                 88  PQVEPAN1-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVEPAN1-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVEPAN1-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEPAN1-ATTRIBUTE-TABLE PIC X(325) VALUE LOW-VALUES.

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
      *                         :      PQVEPAN1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEPAN1-ATTRIBUTE-TABLE.
               15  PAN1-STANDARD-MAIN-A.
                 20  PAN1-STANDARD-MAIN-P             PIC X.
                 20  PAN1-STANDARD-MAIN-C             PIC S9(4) COMP-5.
                 20  PAN1-STANDARD-MAIN-O             PIC X.
                 20  PAN1-STANDARD-MAIN-M             PIC X.
               15  PAN1-MDI-MAIN-A.
                 20  PAN1-MDI-MAIN-P                  PIC X.
                 20  PAN1-MDI-MAIN-C                  PIC S9(4) COMP-5.
                 20  PAN1-MDI-MAIN-O                  PIC X.
                 20  PAN1-MDI-MAIN-M                  PIC X.
               15  PAN1-BASE-A.
                 20  PAN1-BASE-P                      PIC X.
                 20  PAN1-BASE-C                      PIC S9(4) COMP-5.
                 20  PAN1-BASE-O                      PIC X.
                 20  PAN1-BASE-M                      PIC X.
               15  PAN1-EMBEDDED-A.
                 20  PAN1-EMBEDDED-P                  PIC X.
                 20  PAN1-EMBEDDED-C                  PIC S9(4) COMP-5.
                 20  PAN1-EMBEDDED-O                  PIC X.
                 20  PAN1-EMBEDDED-M                  PIC X.
               15  PAN1-POPUP-A.
                 20  PAN1-POPUP-P                     PIC X.
                 20  PAN1-POPUP-C                     PIC S9(4) COMP-5.
                 20  PAN1-POPUP-O                     PIC X.
                 20  PAN1-POPUP-M                     PIC X.
               15  PAN1-SHEET-A.
                 20  PAN1-SHEET-P                     PIC X.
                 20  PAN1-SHEET-C                     PIC S9(4) COMP-5.
                 20  PAN1-SHEET-O                     PIC X.
                 20  PAN1-SHEET-M                     PIC X.
               15  PAN1-MDI-WINDOW-A.
                 20  PAN1-MDI-WINDOW-P                PIC X.
                 20  PAN1-MDI-WINDOW-C                PIC S9(4) COMP-5.
                 20  PAN1-MDI-WINDOW-O                PIC X.
                 20  PAN1-MDI-WINDOW-M                PIC X.
               15  PAN1-EXPLANATION-A.
                 20  PAN1-EXPLANATION-P               PIC X.
                 20  PAN1-EXPLANATION-C               PIC S9(4) COMP-5.
                 20  PAN1-EXPLANATION-O               PIC X.
                 20  PAN1-EXPLANATION-M               PIC X.
               15  PAN1-NO-TITLE-BAR-A.
                 20  PAN1-NO-TITLE-BAR-P              PIC X.
                 20  PAN1-NO-TITLE-BAR-C              PIC S9(4) COMP-5.
                 20  PAN1-NO-TITLE-BAR-O              PIC X.
                 20  PAN1-NO-TITLE-BAR-M              PIC X.
               15  PAN1-NO-BUTTONS-A.
                 20  PAN1-NO-BUTTONS-P                PIC X.
                 20  PAN1-NO-BUTTONS-C                PIC S9(4) COMP-5.
                 20  PAN1-NO-BUTTONS-O                PIC X.
                 20  PAN1-NO-BUTTONS-M                PIC X.
               15  PAN1-CONTEXT-HELP-A.
                 20  PAN1-CONTEXT-HELP-P              PIC X.
                 20  PAN1-CONTEXT-HELP-C              PIC S9(4) COMP-5.
                 20  PAN1-CONTEXT-HELP-O              PIC X.
                 20  PAN1-CONTEXT-HELP-M              PIC X.
               15  PAN1-SYSTEM-MENU-A.
                 20  PAN1-SYSTEM-MENU-P               PIC X.
                 20  PAN1-SYSTEM-MENU-C               PIC S9(4) COMP-5.
                 20  PAN1-SYSTEM-MENU-O               PIC X.
                 20  PAN1-SYSTEM-MENU-M               PIC X.
               15  PAN1-MAXIMIZE-MINIMIZE-A.
                 20  PAN1-MAXIMIZE-MINIMIZE-P         PIC X.
                 20  PAN1-MAXIMIZE-MINIMIZE-C         PIC S9(4) COMP-5.
                 20  PAN1-MAXIMIZE-MINIMIZE-O         PIC X.
                 20  PAN1-MAXIMIZE-MINIMIZE-M         PIC X.
               15  PAN1-TITLE-A.
                 20  PAN1-TITLE-P                     PIC X.
                 20  PAN1-TITLE-C                     PIC S9(4) COMP-5.
                 20  PAN1-TITLE-O                     PIC X.
                 20  PAN1-TITLE-M                     PIC X.
               15  PAN1-SUNKEN-A.
                 20  PAN1-SUNKEN-P                    PIC X.
                 20  PAN1-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  PAN1-SUNKEN-O                    PIC X.
                 20  PAN1-SUNKEN-M                    PIC X.
               15  PAN1-STATIC-EDGE-A.
                 20  PAN1-STATIC-EDGE-P               PIC X.
                 20  PAN1-STATIC-EDGE-C               PIC S9(4) COMP-5.
                 20  PAN1-STATIC-EDGE-O               PIC X.
                 20  PAN1-STATIC-EDGE-M               PIC X.
               15  PAN1-RAISED-A.
                 20  PAN1-RAISED-P                    PIC X.
                 20  PAN1-RAISED-C                    PIC S9(4) COMP-5.
                 20  PAN1-RAISED-O                    PIC X.
                 20  PAN1-RAISED-M                    PIC X.
               15  PAN1-TRANSPARENT-A.
                 20  PAN1-TRANSPARENT-P               PIC X.
                 20  PAN1-TRANSPARENT-C               PIC S9(4) COMP-5.
                 20  PAN1-TRANSPARENT-O               PIC X.
                 20  PAN1-TRANSPARENT-M               PIC X.
               15  PAN1-ON-TOP-A.
                 20  PAN1-ON-TOP-P                    PIC X.
                 20  PAN1-ON-TOP-C                    PIC S9(4) COMP-5.
                 20  PAN1-ON-TOP-O                    PIC X.
                 20  PAN1-ON-TOP-M                    PIC X.
               15  PAN1-DESCRIPTION-A.
                 20  PAN1-DESCRIPTION-P               PIC X.
                 20  PAN1-DESCRIPTION-C               PIC S9(4) COMP-5.
                 20  PAN1-DESCRIPTION-O               PIC X.
                 20  PAN1-DESCRIPTION-M               PIC X.
               15  PAN1-WIDTH-A.
                 20  PAN1-WIDTH-P                     PIC X.
                 20  PAN1-WIDTH-C                     PIC S9(4) COMP-5.
                 20  PAN1-WIDTH-O                     PIC X.
                 20  PAN1-WIDTH-M                     PIC X.
               15  PAN1-HEIGHT-A.
                 20  PAN1-HEIGHT-P                    PIC X.
                 20  PAN1-HEIGHT-C                    PIC S9(4) COMP-5.
                 20  PAN1-HEIGHT-O                    PIC X.
                 20  PAN1-HEIGHT-M                    PIC X.
               15  PAN1-POSITION-DEFAULT-A.
                 20  PAN1-POSITION-DEFAULT-P          PIC X.
                 20  PAN1-POSITION-DEFAULT-C          PIC S9(4) COMP-5.
                 20  PAN1-POSITION-DEFAULT-O          PIC X.
                 20  PAN1-POSITION-DEFAULT-M          PIC X.
               15  PAN1-POSITION-CENTER-A.
                 20  PAN1-POSITION-CENTER-P           PIC X.
                 20  PAN1-POSITION-CENTER-C           PIC S9(4) COMP-5.
                 20  PAN1-POSITION-CENTER-O           PIC X.
                 20  PAN1-POSITION-CENTER-M           PIC X.
               15  PAN1-X-A.
                 20  PAN1-X-P                         PIC X.
                 20  PAN1-X-C                         PIC S9(4) COMP-5.
                 20  PAN1-X-O                         PIC X.
                 20  PAN1-X-M                         PIC X.
               15  PAN1-Y-A.
                 20  PAN1-Y-P                         PIC X.
                 20  PAN1-Y-C                         PIC S9(4) COMP-5.
                 20  PAN1-Y-O                         PIC X.
                 20  PAN1-Y-M                         PIC X.
               15  PAN1-POSITION-EXACT-A.
                 20  PAN1-POSITION-EXACT-P            PIC X.
                 20  PAN1-POSITION-EXACT-C            PIC S9(4) COMP-5.
                 20  PAN1-POSITION-EXACT-O            PIC X.
                 20  PAN1-POSITION-EXACT-M            PIC X.
               15  PAN1-DETAILED-STRINGS-A.
                 20  PAN1-DETAILED-STRINGS-P          PIC X.
                 20  PAN1-DETAILED-STRINGS-C          PIC S9(4) COMP-5.
                 20  PAN1-DETAILED-STRINGS-O          PIC X.
                 20  PAN1-DETAILED-STRINGS-M          PIC X.
               15  PAN1-NO-ATTRIB-LABELS-A.
                 20  PAN1-NO-ATTRIB-LABELS-P          PIC X.
                 20  PAN1-NO-ATTRIB-LABELS-C          PIC S9(4) COMP-5.
                 20  PAN1-NO-ATTRIB-LABELS-O          PIC X.
                 20  PAN1-NO-ATTRIB-LABELS-M          PIC X.
               15  PAN1-GLOBAL-A.
                 20  PAN1-GLOBAL-P                    PIC X.
                 20  PAN1-GLOBAL-C                    PIC S9(4) COMP-5.
                 20  PAN1-GLOBAL-O                    PIC X.
                 20  PAN1-GLOBAL-M                    PIC X.
               15  PAN1-EXTERNAL-A.
                 20  PAN1-EXTERNAL-P                  PIC X.
                 20  PAN1-EXTERNAL-C                  PIC S9(4) COMP-5.
                 20  PAN1-EXTERNAL-O                  PIC X.
                 20  PAN1-EXTERNAL-M                  PIC X.
               15  PAN1-SAVED-STATE-A.
                 20  PAN1-SAVED-STATE-P               PIC X.
                 20  PAN1-SAVED-STATE-C               PIC S9(4) COMP-5.
                 20  PAN1-SAVED-STATE-O               PIC X.
                 20  PAN1-SAVED-STATE-M               PIC X.
               15  PAN1-RESIZABLE-A.
                 20  PAN1-RESIZABLE-P                 PIC X.
                 20  PAN1-RESIZABLE-C                 PIC S9(4) COMP-5.
                 20  PAN1-RESIZABLE-O                 PIC X.
                 20  PAN1-RESIZABLE-M                 PIC X.
               15  PAN1-DROPPED-FILES-A.
                 20  PAN1-DROPPED-FILES-P             PIC X.
                 20  PAN1-DROPPED-FILES-C             PIC S9(4) COMP-5.
                 20  PAN1-DROPPED-FILES-O             PIC X.
                 20  PAN1-DROPPED-FILES-M             PIC X.
               15  PAN1-MODAL-A.
                 20  PAN1-MODAL-P                     PIC X.
                 20  PAN1-MODAL-C                     PIC S9(4) COMP-5.
                 20  PAN1-MODAL-O                     PIC X.
                 20  PAN1-MODAL-M                     PIC X.
               15  PAN1-NOT-CAPTIVE-A.
                 20  PAN1-NOT-CAPTIVE-P               PIC X.
                 20  PAN1-NOT-CAPTIVE-C               PIC S9(4) COMP-5.
                 20  PAN1-NOT-CAPTIVE-O               PIC X.
                 20  PAN1-NOT-CAPTIVE-M               PIC X.
               15  PAN1-ENTER-NEVER-A.
                 20  PAN1-ENTER-NEVER-P               PIC X.
                 20  PAN1-ENTER-NEVER-C               PIC S9(4) COMP-5.
                 20  PAN1-ENTER-NEVER-O               PIC X.
                 20  PAN1-ENTER-NEVER-M               PIC X.
               15  PAN1-ENTER-IN-EDITS-A.
                 20  PAN1-ENTER-IN-EDITS-P            PIC X.
                 20  PAN1-ENTER-IN-EDITS-C            PIC S9(4) COMP-5.
                 20  PAN1-ENTER-IN-EDITS-O            PIC X.
                 20  PAN1-ENTER-IN-EDITS-M            PIC X.
               15  PAN1-ENTER-ALWAYS-A.
                 20  PAN1-ENTER-ALWAYS-P              PIC X.
                 20  PAN1-ENTER-ALWAYS-C              PIC S9(4) COMP-5.
                 20  PAN1-ENTER-ALWAYS-O              PIC X.
                 20  PAN1-ENTER-ALWAYS-M              PIC X.
               15  PAN1-ARROW-KEYS-A.
                 20  PAN1-ARROW-KEYS-P                PIC X.
                 20  PAN1-ARROW-KEYS-C                PIC S9(4) COMP-5.
                 20  PAN1-ARROW-KEYS-O                PIC X.
                 20  PAN1-ARROW-KEYS-M                PIC X.
               15  PAN1-NO-TIMEOUTS-A.
                 20  PAN1-NO-TIMEOUTS-P               PIC X.
                 20  PAN1-NO-TIMEOUTS-C               PIC S9(4) COMP-5.
                 20  PAN1-NO-TIMEOUTS-O               PIC X.
                 20  PAN1-NO-TIMEOUTS-M               PIC X.
               15  PAN1-TIMEOUT-SECONDS-A.
                 20  PAN1-TIMEOUT-SECONDS-P           PIC X.
                 20  PAN1-TIMEOUT-SECONDS-C           PIC S9(4) COMP-5.
                 20  PAN1-TIMEOUT-SECONDS-O           PIC X.
                 20  PAN1-TIMEOUT-SECONDS-M           PIC X.
               15  PAN1-TIMEOUT-KEYSTROKE-A.
                 20  PAN1-TIMEOUT-KEYSTROKE-P         PIC X.
                 20  PAN1-TIMEOUT-KEYSTROKE-C         PIC S9(4) COMP-5.
                 20  PAN1-TIMEOUT-KEYSTROKE-O         PIC X.
                 20  PAN1-TIMEOUT-KEYSTROKE-M         PIC X.
               15  PAN1-TIMEOUT-DISPLAY-A.
                 20  PAN1-TIMEOUT-DISPLAY-P           PIC X.
                 20  PAN1-TIMEOUT-DISPLAY-C           PIC S9(4) COMP-5.
                 20  PAN1-TIMEOUT-DISPLAY-O           PIC X.
                 20  PAN1-TIMEOUT-DISPLAY-M           PIC X.
               15  PAN1-TIMEOUT-INITIAL-A.
                 20  PAN1-TIMEOUT-INITIAL-P           PIC X.
                 20  PAN1-TIMEOUT-INITIAL-C           PIC S9(4) COMP-5.
                 20  PAN1-TIMEOUT-INITIAL-O           PIC X.
                 20  PAN1-TIMEOUT-INITIAL-M           PIC X.
               15  PAN1-MESSAGE-BOX-A.
                 20  PAN1-MESSAGE-BOX-P               PIC X.
                 20  PAN1-MESSAGE-BOX-C               PIC S9(4) COMP-5.
                 20  PAN1-MESSAGE-BOX-O               PIC X.
                 20  PAN1-MESSAGE-BOX-M               PIC X.
               15  PAN1-MESSAGE-BOX-TITLE-A.
                 20  PAN1-MESSAGE-BOX-TITLE-P         PIC X.
                 20  PAN1-MESSAGE-BOX-TITLE-C         PIC S9(4) COMP-5.
                 20  PAN1-MESSAGE-BOX-TITLE-O         PIC X.
                 20  PAN1-MESSAGE-BOX-TITLE-M         PIC X.
               15  PAN1-CELLS-A.
                 20  PAN1-CELLS-P                     PIC X.
                 20  PAN1-CELLS-C                     PIC S9(4) COMP-5.
                 20  PAN1-CELLS-O                     PIC X.
                 20  PAN1-CELLS-M                     PIC X.
               15  PAN1-OWN-STATUS-BAR-A.
                 20  PAN1-OWN-STATUS-BAR-P            PIC X.
                 20  PAN1-OWN-STATUS-BAR-C            PIC S9(4) COMP-5.
                 20  PAN1-OWN-STATUS-BAR-O            PIC X.
                 20  PAN1-OWN-STATUS-BAR-M            PIC X.
               15  PAN1-PAGES-A.
                 20  PAN1-PAGES-P                     PIC X.
                 20  PAN1-PAGES-C                     PIC S9(4) COMP-5.
                 20  PAN1-PAGES-O                     PIC X.
                 20  PAN1-PAGES-M                     PIC X.
               15  PAN1-PAGE-COUNT-A.
                 20  PAN1-PAGE-COUNT-P                PIC X.
                 20  PAN1-PAGE-COUNT-C                PIC S9(4) COMP-5.
                 20  PAN1-PAGE-COUNT-O                PIC X.
                 20  PAN1-PAGE-COUNT-M                PIC X.
               15  PAN1-APPLY-A.
                 20  PAN1-APPLY-P                     PIC X.
                 20  PAN1-APPLY-C                     PIC S9(4) COMP-5.
                 20  PAN1-APPLY-O                     PIC X.
                 20  PAN1-APPLY-M                     PIC X.
               15  PAN1-HELP-A.
                 20  PAN1-HELP-P                      PIC X.
                 20  PAN1-HELP-C                      PIC S9(4) COMP-5.
                 20  PAN1-HELP-O                      PIC X.
                 20  PAN1-HELP-M                      PIC X.
               15  PAN1-CONTEXT-HELP-BUTTON-A.
                 20  PAN1-CONTEXT-HELP-BUTTON-P       PIC X.
                 20  PAN1-CONTEXT-HELP-BUTTON-C       PIC S9(4) COMP-5.
                 20  PAN1-CONTEXT-HELP-BUTTON-O       PIC X.
                 20  PAN1-CONTEXT-HELP-BUTTON-M       PIC X.
               15  PAN1-WIZARD-A.
                 20  PAN1-WIZARD-P                    PIC X.
                 20  PAN1-WIZARD-C                    PIC S9(4) COMP-5.
                 20  PAN1-WIZARD-O                    PIC X.
                 20  PAN1-WIZARD-M                    PIC X.
               15  PAN1-FINISH-A.
                 20  PAN1-FINISH-P                    PIC X.
                 20  PAN1-FINISH-C                    PIC S9(4) COMP-5.
                 20  PAN1-FINISH-O                    PIC X.
                 20  PAN1-FINISH-M                    PIC X.
               15  PAN1-WIZARD-97-A.
                 20  PAN1-WIZARD-97-P                 PIC X.
                 20  PAN1-WIZARD-97-C                 PIC S9(4) COMP-5.
                 20  PAN1-WIZARD-97-O                 PIC X.
                 20  PAN1-WIZARD-97-M                 PIC X.
               15  PAN1-COMPANY-KEY-A.
                 20  PAN1-COMPANY-KEY-P               PIC X.
                 20  PAN1-COMPANY-KEY-C               PIC S9(4) COMP-5.
                 20  PAN1-COMPANY-KEY-O               PIC X.
                 20  PAN1-COMPANY-KEY-M               PIC X.
               15  PAN1-APPLICATION-KEY-A.
                 20  PAN1-APPLICATION-KEY-P           PIC X.
                 20  PAN1-APPLICATION-KEY-C           PIC S9(4) COMP-5.
                 20  PAN1-APPLICATION-KEY-O           PIC X.
                 20  PAN1-APPLICATION-KEY-M           PIC X.
               15  PAN1-HELP-NONE-A.
                 20  PAN1-HELP-NONE-P                 PIC X.
                 20  PAN1-HELP-NONE-C                 PIC S9(4) COMP-5.
                 20  PAN1-HELP-NONE-O                 PIC X.
                 20  PAN1-HELP-NONE-M                 PIC X.
               15  PAN1-HELP-HTM-A.
                 20  PAN1-HELP-HTM-P                  PIC X.
                 20  PAN1-HELP-HTM-C                  PIC S9(4) COMP-5.
                 20  PAN1-HELP-HTM-O                  PIC X.
                 20  PAN1-HELP-HTM-M                  PIC X.
               15  PAN1-HELP-CHM-A.
                 20  PAN1-HELP-CHM-P                  PIC X.
                 20  PAN1-HELP-CHM-C                  PIC S9(4) COMP-5.
                 20  PAN1-HELP-CHM-O                  PIC X.
                 20  PAN1-HELP-CHM-M                  PIC X.
               15  PAN1-HELP-URL-A.
                 20  PAN1-HELP-URL-P                  PIC X.
                 20  PAN1-HELP-URL-C                  PIC S9(4) COMP-5.
                 20  PAN1-HELP-URL-O                  PIC X.
                 20  PAN1-HELP-URL-M                  PIC X.
               15  PAN1-HELP-LOCATION-A.
                 20  PAN1-HELP-LOCATION-P             PIC X.
                 20  PAN1-HELP-LOCATION-C             PIC S9(4) COMP-5.
                 20  PAN1-HELP-LOCATION-O             PIC X.
                 20  PAN1-HELP-LOCATION-M             PIC X.
               15  PAN1-DEFER-MAIN-A.
                 20  PAN1-DEFER-MAIN-P                PIC X.
                 20  PAN1-DEFER-MAIN-C                PIC S9(4) COMP-5.
                 20  PAN1-DEFER-MAIN-O                PIC X.
                 20  PAN1-DEFER-MAIN-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEPAN1-ATTRIBUTE-TABLE.
               15  PQVEPAN1-ATTRIBUTE-BLOCK
                                       OCCURS 65 INDEXED PQVEPAN1-IDX.
                 20  PQVEPAN1-FIELD-PAINT             PIC X.
                 20  PQVEPAN1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEPAN1-FIELD-OPTION            PIC X.
                 20  PQVEPAN1-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVEPAN1-MENU-SWITCHES VALUE SPACE.
               15  PQVEPAN1-DIS-ORDER-PAGES           PIC X.
                 88  PQVEPAN1-ORDER-PAGES-DISABLED    VALUE 'Y'.
                 88  PQVEPAN1-ORDER-PAGES-ENABLED     VALUE ' '.
                 88  PQVEPAN1-ORDER-PAGES-FOCUSED     VALUE 'F'.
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
             10  PQVEPAN1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Panel Properties'.
               15  M--USE-NOT-USED                   PIC X(13) VALUE
              'Cell Not used'.
               15  M--USE-SPACER                     PIC X(12) VALUE
              'Empty Spacer'.
               15  M--USE-PRIOR-CONTENT              PIC X(24) VALUE
              'Prior content un-changed'.
               15  M--USE-ERRORS                     PIC X(14) VALUE
              'Error Messages'.
               15  M--USE-FIELD-HELP                 PIC X(10) VALUE
              'Field Help'.
               15  M--USE-ERRORS-OR-HELP             PIC X(20) VALUE
              'Errors or Field Help'.
               15  M--USE-DEFINITIONS                PIC X(21) VALUE
              'Data field Defintions'.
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
               15  M--USE-DATE                       PIC X(21) VALUE
              'Date from Systm Clock'.
               15  M--USE-SPECIAL-FIELD              PIC X(28) VALUE
              'Special Field (in Panel-1 ar'.
               15  M--ORDER-CELLS                    PIC X(30) VALUE
              'Reorder cells in status bar...'.
               15  M--ORDER-PAGES                    PIC X(13) VALUE
              'Reorder pages'.
               15  C--CTL-0001                       PIC X(13) VALUE
              'Type of Panel'.
               15  C--CTL-0002                       PIC X(11) VALUE
              'Main window'.
               15  C--CTL-0003                       PIC X(53) VALUE
              'Panels that occupy the client area of the Main window'.
               15  C--CTL-0004                       PIC X(40) VALUE
              'Panels displayed on top of other windows'.
               15  C--PAN1-STANDARD-MAIN             PIC X(13) VALUE
              'Standard Main'.
               15  C--PAN1-MDI-MAIN                  PIC X(8) VALUE
              'MDI Main'.
               15  C--PAN1-BASE                      PIC X(15) VALUE
              'Base (standard)'.
               15  C--PAN1-EMBEDDED                  PIC X(8) VALUE
              'Embedded'.
               15  C--PAN1-POPUP                     PIC X(16) VALUE
              'Popup dialog box'.
               15  C--PAN1-SHEET                     PIC X(21) VALUE
              'Property sheet/Wizard'.
               15  C--PAN1-MDI-WINDOW                PIC X(10) VALUE
              'MDI Window'.
               15  C--CTL-0013                       PIC X(9) VALUE
              'Title bar'.
               15  C--CTL-0014                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0015                       PIC X(6) VALUE
              'Border'.
               15  C--CTL-0016                       PIC X(24) VALUE
              'Appearance (nonstandard)'.
               15  C--PAN1-NO-TITLE-BAR              PIC X(12) VALUE
              'No title bar'.
               15  C--PAN1-NO-BUTTONS                PIC X(23) VALUE
              'No buttons on title bar'.
               15  C--PAN1-CONTEXT-HELP              PIC X(23) VALUE
              'Context help (?) button'.
               15  C--PAN1-MAXIMIZE-MINIMIZE         PIC X(25) VALUE
              'Maximize/Minimize buttons'.
               15  C--PAN1-SYSTEM-MENU               PIC X(24) VALUE
              'System menu and X button'.
               15  C--PAN1-ON-TOP                    PIC X(13) VALUE
              'Always on top'.
               15  C--PAN1-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--PAN1-STATIC-EDGE               PIC X(16) VALUE
              'Static edge look'.
               15  C--PAN1-RAISED                    PIC X(17) VALUE
              'Raised appearance'.
               15  C--PAN1-TRANSPARENT               PIC X(22) VALUE
              'Transparent background'.
               15  C--CTL-0027                       PIC X(5) VALUE
              'Title'.
               15  C--CTL-0029                       PIC X(55) VALUE
              "Description (shown in the editor's panel index listing)".
               15  C--CTL-0031                       PIC X(27) VALUE
              "Size of panel's client area".
               15  C--CTL-0032                       PIC X(16) VALUE
              'Initial position'.
               15  C--CTL-0033                       PIC X(16) VALUE
              'Copybook options'.
               15  C--CTL-0034                       PIC X(6) VALUE
              'Memory'.
               15  C--CTL-0035                       PIC X(5) VALUE
              'Width'.
               15  C--CTL-0037                       PIC X(6) VALUE
              'Height'.
               15  C--PAN1-POSITION-DEFAULT          PIC X(7) VALUE
              'Default'.
               15  C--PAN1-POSITION-CENTER           PIC X(6) VALUE
              'Center'.
               15  C--PAN1-POSITION-EXACT            PIC X(19) VALUE
              'Use exact position:'.
               15  C--CTL-0042                       PIC X(1) VALUE
              'X'.
               15  C--CTL-0044                       PIC X(1) VALUE
              'Y'.
               15  C--CTL-0046                       PIC X(55) VALUE
              'Property sheet and wizard panels size must be set here.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(60) VALUE
              'Other panels may be resized by dragging in the panel e' &
              'ditor.'.
               15  C--PAN1-DETAILED-STRINGS          PIC X(63) VALUE
              'Separate string definitions (used to change strings at' &
              ' runtime)'.
               15  C--PAN1-NO-ATTRIB-LABELS          PIC X(57) VALUE
              'Suppress detailed attribute definitions (NOT recommend' &
              'ed)'.
               15  C--PAN1-GLOBAL                    PIC X(9) VALUE
              'IS GLOBAL'.
               15  C--PAN1-EXTERNAL                  PIC X(11) VALUE
              'IS EXTERNAL'.
               15  C--CTL-0051                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL-0052                       PIC X(27) VALUE
              'Enter Behaves as a Tab Key:'.
               15  C--CTL-0053                       PIC X(20) VALUE
              'Panel timeout events'.
               15  C--CTL-0054                       PIC X(22) VALUE
              'Customized message box'.
               15  C--PAN1-SAVED-STATE               PIC X(54) VALUE
              'Save/restore panel state using registry (see Main tab)'.
               15  C--PAN1-RESIZABLE                 PIC X(22) VALUE
              'May be resized by user'.
               15  C--PAN1-DROPPED-FILES             PIC X(21) VALUE
              'Accepts dropped files'.
               15  C--PAN1-MODAL                     PIC X(27) VALUE
              'Modal (disables all others)'.
               15  C--PAN1-NOT-CAPTIVE               PIC X(19) VALUE
              'Not captive in main'.
               15  C--PAN1-ENTER-NEVER               PIC X(5) VALUE
              'Never'.
               15  C--PAN1-ENTER-IN-EDITS            PIC X(20) VALUE
              'Only In Edit Contols'.
               15  C--PAN1-ENTER-ALWAYS              PIC X(6) VALUE
              'Always'.
               15  C--PAN1-ARROW-KEYS                PIC X(32) VALUE
              'Arrow keys behave as tab/backtab'.
               15  C--CTL-0064                       PIC X(76) VALUE
              'Enter will not act as tab in Multiline Edit controls w' &
              'ith line-break option.'.
               15  C--PAN1-NO-TIMEOUTS               PIC X(11) VALUE
              'No timeouts'.
               15  C--PAN1-TIMEOUT-KEYSTROKE         PIC X(26) VALUE
              'Reset timer each keystroke'.
               15  C--PAN1-TIMEOUT-DISPLAY           PIC X(40) VALUE
              'Reset timer each time panel is displayed'.
               15  C--PAN1-TIMEOUT-INITIAL           PIC X(39) VALUE
              'Timeout enabled only on initial display'.
               15  C--CTL-0069                       PIC X(26) VALUE
              'Timeout interval (seconds)'.
               15  C--PAN1-MESSAGE-BOX               PIC X(31) VALUE
              'Enable customized message boxes'.
               15  C--CTL-0072                       PIC X(5) VALUE
              'Title'.
               15  C--CTL-0074                       PIC X(56) VALUE
              'To set cell usage, double-click or right-click the ite' &
              'm.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(50) VALUE
              'Slow-click the Characters column to set the width.'.
               15  FILLER                            PIC X(4) VALUE
              X'0D0A0D0A'.
               15  FILLER                            PIC X(117) VALUE
              'Windows applications customarily include a status bar ' &
              'in the main window.  Popups do not generally have a st' &
              'atus bar.'.
               15  C--CTL-0076                       PIC X(30) VALUE
              'Reorder cells in status bar...'.
               15  C--PAN1-OWN-STATUS-BAR            PIC X(38) VALUE
              'Popup has its own dedicated status bar'.
               15  C--CTL-0078                       PIC X(7) VALUE
              'Buttons'.
               15  C--CTL-0079                       PIC X(19) VALUE
              'Wizard presentation'.
               15  C--CTL-0080                       PIC X(15) VALUE
              'Number of pages'.
               15  C--PAN1-APPLY                     PIC X(5) VALUE
              'Apply'.
               15  C--PAN1-HELP                      PIC X(4) VALUE
              'Help'.
               15  C--PAN1-CONTEXT-HELP-BUTTON       PIC X(21) VALUE
              '?-Help (Context help)'.
               15  C--PAN1-WIZARD                    PIC X(14) VALUE
              'Acts as Wizard'.
               15  C--PAN1-FINISH                    PIC X(20) VALUE
              'Finish on every page'.
               15  C--PAN1-WIZARD-97                 PIC X(15) VALUE
              'Wizard 97 style'.
               15  C--CTL-0089                       PIC X(13) VALUE
              'Reorder pages'.
               15  C--CTL-0090                       PIC X(16) VALUE
              'MAIN panels only'.
               15  C--CTL-0091                       PIC X(13) VALUE
              'Registry keys'.
               15  C--CTL-0092                       PIC X(10) VALUE
              'Help style'.
               15  C--CTL-0093                       PIC X(12) VALUE
              'Company name'.
               15  C--CTL-0095                       PIC X(16) VALUE
              'Application name'.
               15  C--CTL-0097                       PIC X(104) VALUE
              'You must supply registry keys to enable GUI Quorvel to' &
              ' save panel state (or other data) in the registry.'.
               15  C--PAN1-HELP-NONE                 PIC X(4) VALUE
              'None'.
               15  C--PAN1-HELP-CHM                  PIC X(19) VALUE
              'Microsoft Html Help'.
               15  C--PAN1-HELP-HTM                  PIC X(16) VALUE
              'Local HTML files'.
               15  C--PAN1-HELP-URL                  PIC X(12) VALUE
              'Internet URL'.
               15  C--CTL-0102                       PIC X(51) VALUE
              'Location of help files - leave blank to use default'.
               15  C--PAN1-DEFER-MAIN                PIC X(56) VALUE
              'Defer appearance of main until a base panel is display' &
              'ed'.
               15  H--PAN1-TITLE                     PIC X(52) VALUE
              'Appears in the title bar at run time. 120 chars max.'.
               15  H--PAN1-DESCRIPTION               PIC X(74) VALUE
              'Descriptive text that appears in the Panel Index - (no' &
              't seen at run time).'.
               15  H--PAN1-GLOBAL                    PIC X(31) VALUE
              'Not supported by all compilers.'.
               15  H--PAN1-EXTERNAL                  PIC X(31) VALUE
              'Not supported by all compilers.'.
               15  H--PAN1-ENTER-ALWAYS              PIC X(62) VALUE
              'This overrides Default Button.  Not allowed on Propert' &
              'y Sheet.'.
               15  H--PAN1-ARROW-KEYS                PIC X(66) VALUE
              'Limited to fields that do not need these keys for othe' &
              'r functions.'.
               15  H--PAN1-MESSAGE-BOX               PIC X(99) VALUE
              'Use this option if this panel needs to pop up Error me' &
              'ssages that require a response from the user.'.
               15  H--PAN1-CELLS                     PIC X(74) VALUE
              'Right Click to select cell useage.  Slow Click width t' &
              'o change cell width.'.
               15  H--PAN1-OWN-STATUS-BAR            PIC X(34) VALUE
              'Necessary when main is suppressed.'.
               15  H--PAN1-PAGES                     PIC X(38) VALUE
              'Slow Click on any tab title to edit...'.
               15  H--PAN1-HELP-LOCATION             PIC X(45) VALUE
              '55 Chars max, to use more load it at runtime.'.
               15  H--PAN1-DEFER-MAIN                PIC X(97) VALUE
              'Usefull to suppress main conatiner when application co' &
              'nsists only of Property sheets and Pop-ups.'.
               15  P--PAGE-01                        PIC X(10) VALUE
              'Panel Type'.
               15  P--PAGE-02                        PIC X(10) VALUE
              'Appearance'.
               15  P--PAGE-03                        PIC X(19) VALUE
              'Size/Pos + Copybook'.
               15  P--PAGE-04                        PIC X(16) VALUE
              'Runtime Behavior'.
               15  P--PAGE-05                        PIC X(16) VALUE
              'Status Bar Cells'.
               15  P--PAGE-06                        PIC X(14) VALUE
              'Property Sheet'.
               15  P--PAGE-07                        PIC X(14) VALUE
              'Main Container'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Characters'.
               15  E--EXTRA-STRING-002               PIC X(4) VALUE
              'Cell'.
               15  E--EXTRA-STRING-003               PIC X(45) VALUE
              'Status bar cell usage (right click to define)'.
               15  E--EXTRA-STRING-004               PIC X(17) VALUE
              'Label on page tab'.
               15  E--EXTRA-STRING-005               PIC X(4) VALUE
              'Page'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEPAN1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEPAN1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEPAN1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEPAN1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEPAN1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEPAN1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEPAN1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFEF1F0000A310000005004D0F0000230C00000704000089470F' &
            X'0000FE010000AE0381B70382FC0122C232010000380100003E0100' &
            X'009E0100000E04000094050000BE050000DC0500003C0600003C'.
           05  FILLER                                PIC X(80) VALUE
            X'060000041D0000201D0000C41B0000EC1F0000ED1F0000ED1F0000' &
            X'ED1F2E81010381E7038B01000700680041000100100381050381D6' &
            X'0381D60B8514010000D21781102F87ED1F000001000103831000'.
           05  FILLER                                PIC X(80) VALUE
            X'1103830D001E03830C002A038318004203830E005003830A005A03' &
            X'8314006E0383150083038315009803831A00B203831500C7038315' &
            X'00DC03831600F203D51500070100001C00230100001E00410100'.
           05  FILLER                                PIC X(80) VALUE
            X'000D004E0100000D005B0100000B006601000035009B0100002800' &
            X'C30100000D00D00100000800D80100000F00E70100000800EF0100' &
            X'001000FF0100001500140200000A07D91E020000090027020000'.
           05  FILLER                                PIC X(80) VALUE
            X'0C00330200000600390200001800510200000C005D020000170074' &
            X'02000017008B0200001900A40200001800BC0200000D00C9020000' &
            X'1100DA0200001000EA0200001100FB0200001600110300000507'.
           05  FILLER                                PIC X(80) VALUE
            X'851603000037079D4D0300001B0068030000100078030000100088' &
            X'03000006008E03000005078593030000060797990300000700A003' &
            X'00000600A60300001300B9030000010785BA0300000107FFBB03'.
           05  FILLER                                PIC X(80) VALUE
            X'00007700320400003F00710400003900AA0400000900B30400000B' &
            X'00BE0400001000CE0400001B00E90400001400FD04000016001305' &
            X'000036004905000016005F0500001500740500001B008F050000'.
           05  FILLER                                PIC X(80) VALUE
            X'1300A20500000500A70500001400BB0500000600C10500002000E1' &
            X'0500004C002D0600000B00380600001A00529006000028007A0600' &
            X'002700A10600001A078BBB0600001F00DA060000050785DF0600'.
           05  FILLER                                PIC X(80) VALUE
            X'00E7079DC60700001E00E407000026000A08000007001108000013' &
            X'00240800000F0DC13308000005003808000004003C080000150051' &
            X'0800000E005F0800001400730800000F00820800000D008F0800'.
           05  FILLER                                PIC X(80) VALUE
            X'0010009F0800000D00AC0800000A00B60800000C0785C208000010' &
            X'07A3D208000068003A09000004003E090000130051090000100061' &
            X'0900000C006D090000330785A0090000384F85D8090000341F85'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0A00004A378B560A00001F00750A00001F2B8B940A00003E00D2' &
            X'0A0000421F85140B0000630791770B00004A00C10B00002200E30B' &
            X'0000264FD3090C00002D00360C00006100970C00000A00A10C00'.
           05  FILLER                                PIC X(80) VALUE
            X'000A00AB0C00001300BE0C00001000CE0C00001000DE0C00000E00' &
            X'EC0C00000E00FA0C00000A00040D00000400080D00002D00350D00' &
            X'001100460D00000461830A00010F81020781E803816603840700'.
           05  FILLER                                PIC X(80) VALUE
            X'01500F830A00010F810603810A0381E003811C0384070001500F83' &
            X'0A00010F81060381280381E003811C0384070001500F830A00010F' &
            X'81060381460381E003811C0384070001500F8304000105810103'.
           05  FILLER                                PIC X(80) VALUE
            X'8301000103810C03811603816403810A0384090003500B87800041' &
            X'00040001058102038301000203817803811603816403810A038409' &
            X'0001500B8780004100040001058103038301000303810C038134'.
           05  FILLER                                PIC X(80) VALUE
            X'03816403810A0384090001500B8780004100040001058104038301' &
            X'000403817803813403816403810A0384090001500B878000410004' &
            X'0001058105038301000503810C03815203814603810A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'01500B878000410004000105810603830100060381540381520381' &
            X'5403810A0384090001500B87800041000400010581070383010007' &
            X'0381AA03815203813A03810A0384090001500B87800041000300'.
           05  FILLER                                PIC X(80) VALUE
            X'010581080383F4010803810403816A0381E4038144038444080050' &
            X'0D8541000A00020F810407817203813C0384070001500F830A0002' &
            X'0F817A07817003813C0384070001500F830A00020F810403813E'.
           05  FILLER                                PIC X(80) VALUE
            X'0381720381300384070001500F830A00020F817A03813E03817003' &
            X'81300384070001500F830200020587FC01000001000903810A0381' &
            X'0A03816803810A0384030001500B87800041000400020587FD01'.
           05  FILLER                                PIC X(80) VALUE
            X'000001000A03810A03811603816803810A0384090003500D854100' &
            X'0400020587FE01000001000B03810A03812203816803810A038409' &
            X'0001500D854100040002068602000001000D03810A03812E0381'.
           05  FILLER                                PIC X(80) VALUE
            X'6803810A0384090001500D8541000200020587FF01000001000C03' &
            X'818003810A0381660381140384032001500D85410002000205877D' &
            X'02000001001303818003812203816603810A0384030001500D85'.
           05  FILLER                                PIC X(80) VALUE
            X'410002000205877902000001000F03810A03814803816803810A03' &
            X'84030001500D85410002000205877A02000001001003810A038154' &
            X'03816803810A0384030001500D85410002000205877B02000001'.
           05  FILLER                                PIC X(80) VALUE
            X'001103810A03816003816803810A0384030001500D854100020002' &
            X'05877C02000001001203818003814803816603810A038403000150' &
            X'0D8541000700020F8104038174038118038108058201500F8301'.
           05  FILLER                                PIC X(80) VALUE
            X'000205870102000078000E03811E0381720381CC03810C03848000' &
            X'81500D8541000700020F81040381840381E6038108058201500F83' &
            X'01000205877E0200003C001403810403818E0381E603810C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'800081500D8541000A00030F810407817003812C0384070001500F' &
            X'830A00030F817807817203813C0384070001500F830A00030F8104' &
            X'03815C0381E60381520384070001500F830A00030F810A038188'.
           05  FILLER                                PIC X(80) VALUE
            X'0381DA0381200384070001500F830700030F810A03810E03811E03' &
            X'8108058201500F830100030587BA02000005001503812A03810C03' &
            X'812803810C0384820081500E84010700030F810A03811C03811E'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F830100030587BF02000005001603812A03811A' &
            X'03812803810C0384820081500E84010400030587C4020000010017' &
            X'03817E03810A03816803810A0384090003500D85410004000305'.
           05  FILLER                                PIC X(80) VALUE
            X'87C502000001001803817E03811503816803810A0384090001500D' &
            X'8541000400030587D102000001001B03817E03812003816803810A' &
            X'0384090001500D8541000700030F817E03812E03810803810805'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F830100030587C602000006001903818803812C03812803' &
            X'810C0384820081500E84010700030F81B403812E03810803810805' &
            X'8201500F830100030587CC02000005001A0381BE03812C038128'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C0384820081500E84010700030F810403813003817003812A' &
            X'058201500F830200030587D202000001001C03810A0381660381DA' &
            X'0381120384032001500D8541000200030587D302000001001D03'.
           05  FILLER                                PIC X(80) VALUE
            X'810A03817A0381DA03810A0384030001500D8541000200030587D4' &
            X'02000001001E03811003819403816403810A0384030001500D8541' &
            X'000200030587D502000001001F03817803819403816403810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84030001500D8541000A00040F81040781E603812E038407000150' &
            X'0F830A00040F81040381300381E60381300384070001500F830A00' &
            X'040F81040381620381E60381320384070001500F830A00040F81'.
           05  FILLER                                PIC X(80) VALUE
            X'040381960381E60381200384070001500F830200040587D6020000' &
            X'01002003810803810A0381DE03810A0384030001500D8541000200' &
            X'040587D702000001002103810803811503816C03810A03840300'.
           05  FILLER                                PIC X(80) VALUE
            X'01500B87800041000200040587D802000001002203817803811503' &
            X'816E03810A0384030001500D8541000200040587D9020000010023' &
            X'03810803812003816C03810A0384030001500D85410002000405'.
           05  FILLER                                PIC X(80) VALUE
            X'87DA02000001002403817803812003816E03810A0384030001500D' &
            X'8541000400040587DB02000001002503810803813A03813203810A' &
            X'0384090003500D8541000400040587DC02000001002603813C03'.
           05  FILLER                                PIC X(80) VALUE
            X'813A03815A03810A0384090001500D8541000400040587DD020000' &
            X'01002703819803813A03814E03810A0384090001500D8541000200' &
            X'040587DE0200000100280381080381450381DE03810A03840300'.
           05  FILLER                                PIC X(80) VALUE
            X'01500D8541000700040F81080381500381DE038110058201500F83' &
            X'0400040587DF02000001002903810803816B03819603810A038409' &
            X'0003500D8541000400040587E502000001002B03810803817503'.
           05  FILLER                                PIC X(80) VALUE
            X'819603810A0384090001500D8541000400040587E602000001002C' &
            X'03810803817F03819603810A0384090001500D8541000400040587' &
            X'E702000001002D03810803818903819603810A0384090001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8541000700040F81A003816C038146038110058201500F83010004' &
            X'0587E002000005002A0381A003817E03812403810C038482008150' &
            X'0E84010200040587E802000001002E03810803819F0381DE0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384030001500B87800041000700040F81080381AA0381140381' &
            X'08058201500F830100040587E902000078002F03811E0381A80381' &
            X'C803810C0384800081500D8541000700050F81040381020381E6'.
           05  FILLER                                PIC X(80) VALUE
            X'038138058201500F83100005058B61030000090030000100040381' &
            X'3C0381E60381500384010281500D8541000800050D830F00040381' &
            X'9003817803810E058201500F8302000505876A03000001003103'.
           05  FILLER                                PIC X(80) VALUE
            X'81040381A20381E603810A0384030001500D8541000A00060F818C' &
            X'07815E0381300384070001500F830A00060F818C03813403815E03' &
            X'81300384070001500F830700060F810403810403813C03810805'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F8301000605877403000002003303814203810203811803' &
            X'810C0384820081500B938000000110000600660100006B03000009' &
            X'003203810403811203818403819C0384010281500D8541000200'.
           05  FILLER                                PIC X(80) VALUE
            X'0605877603000001003403819203810A03815403810A0384030001' &
            X'500D85410002000605877703000001003503819203811603815403' &
            X'810A0384030001500D8541000200060587780300000100360381'.
           05  FILLER                                PIC X(80) VALUE
            X'9203812203815403810A0384030001500D85410002000605877903' &
            X'000001003703819203813E03815403810A0384030001500B878000' &
            X'410002000605877A03000001003803819203814A03815403810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384030001500D85410002000605877B0300000100390381920381' &
            X'5603815403810A0384030001500D8541000800060D8310008C0381' &
            X'6A03815E03810E058201500F830A00070F81040781E60381B003'.
           05  FILLER                                PIC X(80) VALUE
            X'84070001500F830A00070F810803810A0381DE0381280384070001' &
            X'500F830A00070F81080381480381DE0381460384070001500F8307' &
            X'00070F810C03811603813C038108058201500F8301000705877C'.
           05  FILLER                                PIC X(80) VALUE
            X'03000032003A03814A03811403819803810C0384800081500D8541' &
            X'000700070F810C03812403813C038108058201500F830100070587' &
            X'AE0300001E003B03814A03812203817803810C0384800081500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8541000700070F81080381340381DE038112058201500F83040007' &
            X'0587CC03000001003C03810C03815303813C03810A038409000350' &
            X'0D8541000400070587CE03000001003E03814C03815303816E03'.
           05  FILLER                                PIC X(80) VALUE
            X'810A0384090001500D8541000400070587CD03000001003D03810C' &
            X'03815E03815003810A0384090001500D8541000400070587CF0300' &
            X'0001003F03816003815E03815003810A0384090001500D854100'.
           05  FILLER                                PIC X(80) VALUE
            X'0700070F810C03816C0381D6038108058201500F830100070587D0' &
            X'03000037004003810C0381760381D603810C0384800081500D8541' &
            X'000200070587070400000100410381080381920381DE03811403'.
           05  FILLER                                PIC X(80) VALUE
            X'84032001500D8541003231010B814B05833231020B814B05833231' &
            X'030B814B05833231040B814B05833231050B814B05833231060B81' &
            X'4B05833231070B814B05833231080B814B05833231090B814B05'.
           05  FILLER                                PIC X(80) VALUE
            X'8332310A0B814B058332310B0B814B058332310C0B814B05833231' &
            X'0D0B814B058332310E0B814B0583383110118338310F0D82FD0122' &
            X'89D00300000200240024039B14002F00030097139D1399139B13'.
           05  FILLER                                PIC X(80) VALUE
            X'020041000300030041000100280489060002004100020016048908' &
            X'001E0041000300A07F7F238DD0030000530800000200530053039B' &
            X'20004000020089138A138B138C13020041000300320041000400'.
           05  FILLER                                PIC X(19) VALUE
            X'60048935000200410005001A7F7F3083200000'.


       01  PQVEPAN1-3.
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
      *                         : For the Listview Control named
      *                         : PAN1-CELLS
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 PAN1-CELLS-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  PAN1-CELLS-COMMANDS.
      *                         : These return low-values after call.
               15  PAN1-CELLS-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  PAN1-CELLS-RESET            VALUE 'R'.
               15  PAN1-CELLS-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  PAN1-CELLS-TOGGLES.
      *                         : Change to other listview styles
               15  PAN1-CELLS-VIEW            PIC X VALUE LOW-VALUES.
                 88  PAN1-CELLS-ICON             VALUE '1'.
                 88  PAN1-CELLS-SMALL-ICON       VALUE '2'.
                 88  PAN1-CELLS-LIST             VALUE '3'.
                 88  PAN1-CELLS-REPORT           VALUE '4'.
                 88  PAN1-CELLS-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  PAN1-CELLS-CACHING        PIC X VALUE LOW-VALUES.
                 88  PAN1-CELLS-ACCUMULATE-CACHE    VALUE 'A'.
                 88  PAN1-CELLS-PRELOAD-CACHE       VALUE 'P'.
                 88  PAN1-CELLS-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  PAN1-CELLS-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  PAN1-CELLS-SCROLL-X          PIC X(2) VALUE
                                              HIGH-VALUES.
               88  PAN1-CELLS-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES PAN1-CELLS-SCROLL-X.
               15  PAN1-CELLS-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in PAN1-CELLS
             10  PAN1-CELLS-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  PAN1-CELLS-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  PAN1-CELLS-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  PAN1-CELLS-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  PAN1-CELLS-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  PAN1-CELLS-SEL1-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  PAN1-CELLS-SEL2-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  PAN1-CELLS-REC1-COL1       PIC X(3) VALUE LOW-VALUES.
               15  PAN1-CELLS-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  PAN1-CELLS-MAX PIC 9(4) COMP-5 VALUE 20.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PAN1-CELLS-TBL.
               15  DAT--37-940 PIC X(940) VALUE LOW-VALUES.
             10  FILLER REDEFINES PAN1-CELLS-TBL.
               15  PAN1-CELLS-ROW OCCURS 20 INDEXED PAN1-CELLS-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  PAN1-CELLS--SELECT       PIC X.
                   88 PAN1-CELLS--SELECTED VALUE 'S'.
                 20  PAN1-CELLS--COLOR        PIC XX.
                 20  PAN1-CELLS--FONT         PIC X.
                 20  PAN1-CELLS--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  PAN1-CELLS--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  PAN1-CELLS--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  PAN1-CELLS-COL1           PIC X(3).
                 20  PAN1-CELLS-COL2           PIC X(2).
                 20  PAN1-CELLS-COL3           PIC X(30).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : PAN1-PAGES
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 PAN1-PAGES-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  PAN1-PAGES-COMMANDS.
      *                         : These return low-values after call.
               15  PAN1-PAGES-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  PAN1-PAGES-RESET            VALUE 'R'.
               15  PAN1-PAGES-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  PAN1-PAGES-TOGGLES.
      *                         : Change to other listview styles
               15  PAN1-PAGES-VIEW            PIC X VALUE LOW-VALUES.
                 88  PAN1-PAGES-ICON             VALUE '1'.
                 88  PAN1-PAGES-SMALL-ICON       VALUE '2'.
                 88  PAN1-PAGES-LIST             VALUE '3'.
                 88  PAN1-PAGES-REPORT           VALUE '4'.
                 88  PAN1-PAGES-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  PAN1-PAGES-CACHING        PIC X VALUE LOW-VALUES.
                 88  PAN1-PAGES-ACCUMULATE-CACHE    VALUE 'A'.
                 88  PAN1-PAGES-PRELOAD-CACHE       VALUE 'P'.
                 88  PAN1-PAGES-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  PAN1-PAGES-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  PAN1-PAGES-SCROLL-X          PIC X(2) VALUE
                                              HIGH-VALUES.
               88  PAN1-PAGES-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES PAN1-PAGES-SCROLL-X.
               15  PAN1-PAGES-SCROLL-TO-KEY   PIC X(2).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in PAN1-PAGES
             10  PAN1-PAGES-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  PAN1-PAGES-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  PAN1-PAGES-GET-FROM-KEY     PIC X(2) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  PAN1-PAGES-TOP-OF-LIST-KEY  PIC X(2) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  PAN1-PAGES-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  PAN1-PAGES-SEL1-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  PAN1-PAGES-SEL2-KEY        PIC X(2) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  PAN1-PAGES-REC1-COL1       PIC X(50)
                                              VALUE LOW-VALUES.
               15  PAN1-PAGES-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  PAN1-PAGES-MAX PIC 9(4) COMP-5 VALUE 32.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  PAN1-PAGES-TBL.
               15  DAT--1060-2048 PIC X(2048) VALUE LOW-VALUES.
             10  FILLER REDEFINES PAN1-PAGES-TBL.
               15  PAN1-PAGES-ROW OCCURS 32 INDEXED PAN1-PAGES-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  PAN1-PAGES--SELECT       PIC X.
                   88 PAN1-PAGES--SELECTED VALUE 'S'.
                 20  PAN1-PAGES--COLOR        PIC XX.
                 20  PAN1-PAGES--FONT         PIC X.
                 20  PAN1-PAGES--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  PAN1-PAGES--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  PAN1-PAGES--KEY          PIC X(2).
      *                         : Must not be low-values.
                 20  PAN1-PAGES-COL1           PIC X(50).
                 20  PAN1-PAGES-COL2           PIC X(2).


       01  PQVEPAN1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  PAN1-STANDARD-MAIN             PIC 9 VALUE 0.
               88 PAN1-STANDARD-MAIN-ON  VALUE 1.
               88 PAN1-STANDARD-MAIN-OFF VALUE 0.

           05  PAN1-MDI-MAIN                  PIC 9 VALUE 0.
               88 PAN1-MDI-MAIN-ON  VALUE 1.
               88 PAN1-MDI-MAIN-OFF VALUE 0.

           05  PAN1-BASE                      PIC 9 VALUE 0.
               88 PAN1-BASE-ON  VALUE 1.
               88 PAN1-BASE-OFF VALUE 0.

           05  PAN1-EMBEDDED                  PIC 9 VALUE 0.
               88 PAN1-EMBEDDED-ON  VALUE 1.
               88 PAN1-EMBEDDED-OFF VALUE 0.

           05  PAN1-POPUP                     PIC 9 VALUE 0.
               88 PAN1-POPUP-ON  VALUE 1.
               88 PAN1-POPUP-OFF VALUE 0.

           05  PAN1-SHEET                     PIC 9 VALUE 0.
               88 PAN1-SHEET-ON  VALUE 1.
               88 PAN1-SHEET-OFF VALUE 0.

           05  PAN1-MDI-WINDOW                PIC 9 VALUE 0.
               88 PAN1-MDI-WINDOW-ON  VALUE 1.
               88 PAN1-MDI-WINDOW-OFF VALUE 0.
           05  PAN1-EXPLANATION               PIC X(500) VALUE SPACE.

           05  PAN1-NO-TITLE-BAR              PIC 9 VALUE 0.
               88 PAN1-NO-TITLE-BAR-ON  VALUE 1.
               88 PAN1-NO-TITLE-BAR-OFF VALUE 0.

           05  PAN1-NO-BUTTONS                PIC 9 VALUE 0.
               88 PAN1-NO-BUTTONS-ON  VALUE 1.
               88 PAN1-NO-BUTTONS-OFF VALUE 0.

           05  PAN1-CONTEXT-HELP              PIC 9 VALUE 0.
               88 PAN1-CONTEXT-HELP-ON  VALUE 1.
               88 PAN1-CONTEXT-HELP-OFF VALUE 0.

           05  PAN1-SYSTEM-MENU               PIC 9 VALUE 0.
               88 PAN1-SYSTEM-MENU-ON  VALUE 1.
               88 PAN1-SYSTEM-MENU-OFF VALUE 0.

           05  PAN1-MAXIMIZE-MINIMIZE         PIC 9 VALUE 0.
               88 PAN1-MAXIMIZE-MINIMIZE-ON  VALUE 1.
               88 PAN1-MAXIMIZE-MINIMIZE-OFF VALUE 0.
           05  PAN1-TITLE                     PIC X(120) VALUE SPACE.

           05  PAN1-SUNKEN                    PIC 9 VALUE 0.
               88 PAN1-SUNKEN-ON  VALUE 1.
               88 PAN1-SUNKEN-OFF VALUE 0.

           05  PAN1-STATIC-EDGE               PIC 9 VALUE 0.
               88 PAN1-STATIC-EDGE-ON  VALUE 1.
               88 PAN1-STATIC-EDGE-OFF VALUE 0.

           05  PAN1-RAISED                    PIC 9 VALUE 0.
               88 PAN1-RAISED-ON  VALUE 1.
               88 PAN1-RAISED-OFF VALUE 0.

           05  PAN1-TRANSPARENT               PIC 9 VALUE 0.
               88 PAN1-TRANSPARENT-ON  VALUE 1.
               88 PAN1-TRANSPARENT-OFF VALUE 0.

           05  PAN1-ON-TOP                    PIC 9 VALUE 0.
               88 PAN1-ON-TOP-ON  VALUE 1.
               88 PAN1-ON-TOP-OFF VALUE 0.
           05  PAN1-DESCRIPTION               PIC X(60) VALUE SPACE.
           05  PAN1-WIDTH                     PIC 9(5) VALUE ZERO.
           05  PAN1-HEIGHT                    PIC 9(5) VALUE ZERO.

           05  PAN1-POSITION-DEFAULT          PIC 9 VALUE 0.
               88 PAN1-POSITION-DEFAULT-ON  VALUE 1.
               88 PAN1-POSITION-DEFAULT-OFF VALUE 0.

           05  PAN1-POSITION-CENTER           PIC 9 VALUE 0.
               88 PAN1-POSITION-CENTER-ON  VALUE 1.
               88 PAN1-POSITION-CENTER-OFF VALUE 0.
           05  PAN1-X                         PIC 9(6) VALUE ZERO.
           05  PAN1-Y                         PIC 9(5) VALUE ZERO.

           05  PAN1-POSITION-EXACT            PIC 9 VALUE 0.
               88 PAN1-POSITION-EXACT-ON  VALUE 1.
               88 PAN1-POSITION-EXACT-OFF VALUE 0.

           05  PAN1-DETAILED-STRINGS          PIC 9 VALUE 0.
               88 PAN1-DETAILED-STRINGS-ON  VALUE 1.
               88 PAN1-DETAILED-STRINGS-OFF VALUE 0.

           05  PAN1-NO-ATTRIB-LABELS          PIC 9 VALUE 0.
               88 PAN1-NO-ATTRIB-LABELS-ON  VALUE 1.
               88 PAN1-NO-ATTRIB-LABELS-OFF VALUE 0.

           05  PAN1-GLOBAL                    PIC 9 VALUE 0.
               88 PAN1-GLOBAL-ON  VALUE 1.
               88 PAN1-GLOBAL-OFF VALUE 0.

           05  PAN1-EXTERNAL                  PIC 9 VALUE 0.
               88 PAN1-EXTERNAL-ON  VALUE 1.
               88 PAN1-EXTERNAL-OFF VALUE 0.

           05  PAN1-SAVED-STATE               PIC 9 VALUE 0.
               88 PAN1-SAVED-STATE-ON  VALUE 1.
               88 PAN1-SAVED-STATE-OFF VALUE 0.

           05  PAN1-RESIZABLE                 PIC 9 VALUE 0.
               88 PAN1-RESIZABLE-ON  VALUE 1.
               88 PAN1-RESIZABLE-OFF VALUE 0.

           05  PAN1-DROPPED-FILES             PIC 9 VALUE 0.
               88 PAN1-DROPPED-FILES-ON  VALUE 1.
               88 PAN1-DROPPED-FILES-OFF VALUE 0.

           05  PAN1-MODAL                     PIC 9 VALUE 0.
               88 PAN1-MODAL-ON  VALUE 1.
               88 PAN1-MODAL-OFF VALUE 0.

           05  PAN1-NOT-CAPTIVE               PIC 9 VALUE 0.
               88 PAN1-NOT-CAPTIVE-ON  VALUE 1.
               88 PAN1-NOT-CAPTIVE-OFF VALUE 0.

           05  PAN1-ENTER-NEVER               PIC 9 VALUE 0.
               88 PAN1-ENTER-NEVER-ON  VALUE 1.
               88 PAN1-ENTER-NEVER-OFF VALUE 0.

           05  PAN1-ENTER-IN-EDITS            PIC 9 VALUE 0.
               88 PAN1-ENTER-IN-EDITS-ON  VALUE 1.
               88 PAN1-ENTER-IN-EDITS-OFF VALUE 0.

           05  PAN1-ENTER-ALWAYS              PIC 9 VALUE 0.
               88 PAN1-ENTER-ALWAYS-ON  VALUE 1.
               88 PAN1-ENTER-ALWAYS-OFF VALUE 0.

           05  PAN1-ARROW-KEYS                PIC 9 VALUE 0.
               88 PAN1-ARROW-KEYS-ON  VALUE 1.
               88 PAN1-ARROW-KEYS-OFF VALUE 0.

           05  PAN1-NO-TIMEOUTS               PIC 9 VALUE 0.
               88 PAN1-NO-TIMEOUTS-ON  VALUE 1.
               88 PAN1-NO-TIMEOUTS-OFF VALUE 0.
           05  PAN1-TIMEOUT-SECONDS           PIC 9(5) VALUE ZERO.

           05  PAN1-TIMEOUT-KEYSTROKE         PIC 9 VALUE 0.
               88 PAN1-TIMEOUT-KEYSTROKE-ON  VALUE 1.
               88 PAN1-TIMEOUT-KEYSTROKE-OFF VALUE 0.

           05  PAN1-TIMEOUT-DISPLAY           PIC 9 VALUE 0.
               88 PAN1-TIMEOUT-DISPLAY-ON  VALUE 1.
               88 PAN1-TIMEOUT-DISPLAY-OFF VALUE 0.

           05  PAN1-TIMEOUT-INITIAL           PIC 9 VALUE 0.
               88 PAN1-TIMEOUT-INITIAL-ON  VALUE 1.
               88 PAN1-TIMEOUT-INITIAL-OFF VALUE 0.

           05  PAN1-MESSAGE-BOX               PIC 9 VALUE 0.
               88 PAN1-MESSAGE-BOX-ON  VALUE 1.
               88 PAN1-MESSAGE-BOX-OFF VALUE 0.
           05  PAN1-MESSAGE-BOX-TITLE         PIC X(120) VALUE SPACE.
           05  PAN1-CELLS                     PIC 9(9) VALUE ZERO.
             88  PAN1-CELLS-NONE-SELECTED   VALUE ZERO.

           05  PAN1-OWN-STATUS-BAR            PIC 9 VALUE 0.
               88 PAN1-OWN-STATUS-BAR-ON  VALUE 1.
               88 PAN1-OWN-STATUS-BAR-OFF VALUE 0.
           05  PAN1-PAGES                     PIC 9(9) VALUE ZERO.
             88  PAN1-PAGES-NONE-SELECTED   VALUE ZERO.
           05  PAN1-PAGE-COUNT                PIC 9(2) VALUE ZERO.

           05  PAN1-APPLY                     PIC 9 VALUE 0.
               88 PAN1-APPLY-ON  VALUE 1.
               88 PAN1-APPLY-OFF VALUE 0.

           05  PAN1-HELP                      PIC 9 VALUE 0.
               88 PAN1-HELP-ON  VALUE 1.
               88 PAN1-HELP-OFF VALUE 0.

           05  PAN1-CONTEXT-HELP-BUTTON       PIC 9 VALUE 0.
               88 PAN1-CONTEXT-HELP-BUTTON-ON  VALUE 1.
               88 PAN1-CONTEXT-HELP-BUTTON-OFF VALUE 0.

           05  PAN1-WIZARD                    PIC 9 VALUE 0.
               88 PAN1-WIZARD-ON  VALUE 1.
               88 PAN1-WIZARD-OFF VALUE 0.

           05  PAN1-FINISH                    PIC 9 VALUE 0.
               88 PAN1-FINISH-ON  VALUE 1.
               88 PAN1-FINISH-OFF VALUE 0.

           05  PAN1-WIZARD-97                 PIC 9 VALUE 0.
               88 PAN1-WIZARD-97-ON  VALUE 1.
               88 PAN1-WIZARD-97-OFF VALUE 0.
           05  PAN1-COMPANY-KEY               PIC X(50) VALUE SPACE.
           05  PAN1-APPLICATION-KEY           PIC X(30) VALUE SPACE.

           05  PAN1-HELP-NONE                 PIC 9 VALUE 0.
               88 PAN1-HELP-NONE-ON  VALUE 1.
               88 PAN1-HELP-NONE-OFF VALUE 0.

           05  PAN1-HELP-HTM                  PIC 9 VALUE 0.
               88 PAN1-HELP-HTM-ON  VALUE 1.
               88 PAN1-HELP-HTM-OFF VALUE 0.

           05  PAN1-HELP-CHM                  PIC 9 VALUE 0.
               88 PAN1-HELP-CHM-ON  VALUE 1.
               88 PAN1-HELP-CHM-OFF VALUE 0.

           05  PAN1-HELP-URL                  PIC 9 VALUE 0.
               88 PAN1-HELP-URL-ON  VALUE 1.
               88 PAN1-HELP-URL-OFF VALUE 0.
           05  PAN1-HELP-LOCATION             PIC X(55) VALUE SPACE.

           05  PAN1-DEFER-MAIN                PIC 9 VALUE 0.
               88 PAN1-DEFER-MAIN-ON  VALUE 1.
               88 PAN1-DEFER-MAIN-OFF VALUE 0.
      *
