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
      *:-            Panel Name: PQVEEDIT    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Editor         *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 8117           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: NoPack                                *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEEDIT-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEEDIT-1-HEADER.
             10  PQVEEDIT-CURRENT-PANELSET.
               15  PQVEEDIT-PANEL-NAME        PIC X(8) VALUE 'PQVEEDIT'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEEDIT-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEEDIT-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEEDIT-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEEDIT-EVENT-INACTIVATED            VALUES
                                              8901 8903.
               88  PQVEEDIT-EVENT-MINIMIZED              VALUE 8903.
               88  PQVEEDIT-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEEDIT-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEEDIT-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEEDIT-FILE-NEW                     VALUE 352.
               88  PQVEEDIT-FILE-OPEN                    VALUE 353.
               88  PQVEEDIT-FILE-INDEX                   VALUE 401.
               88  PQVEEDIT-FILE-SAVE                    VALUE 354.
               88  PQVEEDIT-FILE-SAVEAS                  VALUE 355.
               88  PQVEEDIT-FILE-CLOSE                   VALUE 339.
               88  PQVEEDIT-FILE-PRINT                   VALUE 423.
               88  PQVEEDIT-FILE-PRINTSETUP              VALUE 424.
               88  PQVEEDIT-FILE-GENERATOR               VALUE 421.
               88  PQVEEDIT-FILE-GROUPBUTTONS            VALUE 422.
               88  PQVEEDIT-RECENT-01                    VALUE 370.
               88  PQVEEDIT-RECENT-02                    VALUE 371.
               88  PQVEEDIT-RECENT-03                    VALUE 372.
               88  PQVEEDIT-RECENT-04                    VALUE 373.
               88  PQVEEDIT-RECENT-05                    VALUE 374.
               88  PQVEEDIT-RECENT-06                    VALUE 375.
               88  PQVEEDIT-RECENT-07                    VALUE 376.
               88  PQVEEDIT-RECENT-08                    VALUE 377.
               88  PQVEEDIT-RECENT-09                    VALUE 378.
               88  PQVEEDIT-RECENT-10                    VALUE 379.
               88  PQVEEDIT-RECENT-11                    VALUE 380.
               88  PQVEEDIT-RECENT-12                    VALUE 381.
               88  PQVEEDIT-FILE-EXIT                    VALUE 356.
               88  PQVEEDIT-DELETE                       VALUE 31.
               88  PQVEEDIT-COPY-SELECTION               VALUE 32.
               88  PQVEEDIT-PASTE                        VALUE 33.
               88  PQVEEDIT-COPY-TO                      VALUE 337.
               88  PQVEEDIT-PASTE-FROM-FILE              VALUE 338.
               88  PQVEEDIT-SELECT-ALL                   VALUE 34.
               88  PQVEEDIT-CLEAR-SELECTION              VALUE 35.
               88  PQVEEDIT-LOCK-SELECTION               VALUE 347.
               88  PQVEEDIT-UNLOCK-SELECTION             VALUE 348.
               88  PQVEEDIT-CLUMP-SELECTION              VALUE 349.
               88  PQVEEDIT-UNCLUMP-SELECTION            VALUE 350.
               88  PQVEEDIT-EDIT-UNDO-MOVEP              VALUE 407.
               88  PQVEEDIT-EDIT-UNDO-SIZE               VALUE 408.
               88  PQVEEDIT-PROPERTIES                   VALUE 386.
               88  PQVEEDIT-EDITMENUS                    VALUE 345.
               88  PQVEEDIT-EDITBLINDMENUS               VALUE 346.
               88  PQVEEDIT-EDITCONTEXT                  VALUE 385.
               88  PQVEEDIT-PANEL-HELP                   VALUE 413.
               88  PQVEEDIT-EXECUTE                      VALUE 387.
               88  PQVEEDIT-NAMED-COLORS                 VALUE 406.
               88  PQVEEDIT-EDITLANGS                    VALUE 358.
               88  PQVEEDIT-SELECT-LANG                  VALUE 359.
               88  PQVEEDIT-ATTRIBUTE-ORDER              VALUE 361.
               88  PQVEEDIT-EDITNOTES                    VALUE 334.
               88  PQVEEDIT-RADIOBUTTON                  VALUE 21.
               88  PQVEEDIT-CHECKBOX                     VALUE 22.
               88  PQVEEDIT-EDIT                         VALUE 23.
               88  PQVEEDIT-MULTILINE                    VALUE 24.
               88  PQVEEDIT-LISTBOX                      VALUE 25.
               88  PQVEEDIT-COMBOBOX                     VALUE 26.
               88  PQVEEDIT-STATIC-TEXT                  VALUE 27.
               88  PQVEEDIT-IMAGE                        VALUE 405.
               88  PQVEEDIT-PUSHBUTTON                   VALUE 28.
               88  PQVEEDIT-SELECTOR                     VALUE 384.
               88  PQVEEDIT-LISTVIEW                     VALUE 30.
               88  PQVEEDIT-TREEVIEW                     VALUE 29.
               88  PQVEEDIT-PROGRESS-CONTROL             VALUE 402.
               88  PQVEEDIT-HORIZONTAL                   VALUE 335.
               88  PQVEEDIT-VERTICAL                     VALUE 336.
               88  PQVEEDIT-GROUPBOX                     VALUE 40.
               88  PQVEEDIT-TAB-ORDER                    VALUE 362.
               88  PQVEEDIT-EDIT-FIELD-TIPS              VALUE 363.
               88  PQVEEDIT-EDIT-FIELD-HELP              VALUE 412.
               88  PQVEEDIT-EDIT-NEXT                    VALUE 419.
               88  PQVEEDIT-ARRAY                        VALUE 403.
               88  PQVEEDIT-COLOR-FG                     VALUE 343.
               88  PQVEEDIT-COLOR-BG                     VALUE 399.
               88  PQVEEDIT-COLOR-DEFAULT                VALUE 400.
               88  PQVEEDIT-FONT                         VALUE 397.
               88  PQVEEDIT-DEFAULT-FONT                 VALUE 398.
               88  PQVEEDIT-CLEAN-UP                     VALUE 410.
               88  PQVEEDIT-SNAP-FINE                    VALUE 344.
               88  PQVEEDIT-SNAP-COARSE                  VALUE 383.
               88  PQVEEDIT-AUTO-BIND                    VALUE 420.
               88  PQVEEDIT-SHOW-VALUES                  VALUE 404.
               88  PQVEEDIT-ADD-IN-1                     VALUE 364.
               88  PQVEEDIT-ADD-IN-2                     VALUE 365.
               88  PQVEEDIT-ADD-IN-3                     VALUE 366.
               88  PQVEEDIT-ADD-IN-4                     VALUE 367.
               88  PQVEEDIT-ADD-IN-5                     VALUE 368.
               88  PQVEEDIT-ADD-IN-6                     VALUE 369.
               88  PQVEEDIT-PROFILE-SELECT               VALUE 415.
               88  PQVEEDIT-PROFILE-EDIT                 VALUE 416.
               88  PQVEEDIT-GENERATOR                    VALUE 409.
               88  PQVEEDIT-MASS-CHANGE                  VALUE 411.
               88  PQVEEDIT-ASSIGN-GROUP                 VALUE 41.
               88  PQVEEDIT-CLEAR-GROUP                  VALUE 42.
               88  PQVEEDIT-PANEL-PROPERTIES             VALUE 382.
               88  PQVEEDIT-SELECT-NEXT                  VALUE 417.
               88  PQVEEDIT-SELECT-PREV                  VALUE 418.
               88  PQVEEDIT-HELP-CONTENTS                VALUE 9020.
               88  PQVEEDIT-HELP-INDEX                   VALUE 9021.
               88  PQVEEDIT-HELP-SEARCH                  VALUE 9022.
               88  PQVEEDIT-CTX-PROPERTIES               VALUE 388.
               88  PQVEEDIT-CTX-MAINMENU                 VALUE 390.
               88  PQVEEDIT-CTX-BLIND-MENU               VALUE 391.
               88  PQVEEDIT-CTX-MENU                     VALUE 392.
               88  PQVEEDIT-CTX-HELP                     VALUE 7006.
               88  PQVEEDIT-CTX-EXECUTE                  VALUE 393.
               88  PQVEEDIT-CTX-ORDER                    VALUE 396.
               88  PQVEEDIT-CTX-NOTES                    VALUE 395.
               88  PQVEEDIT-CTX-COLOR-BG                 VALUE 7001.
               88  PQVEEDIT-CTX-COLOR-DFL                VALUE 7002.
               88  PQVEEDIT-CTX-REORDER                  VALUE 7003.
               88  PQVEEDIT-CTX-PASTE                    VALUE 7004.
               88  PQVEEDIT-CTX-CLEAN-UP                 VALUE 7005.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEEDIT-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEEDIT-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEEDIT-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEEDIT-DO-CLOSE                     VALUE 2.
               88  PQVEEDIT-DO-MINIMIZE                  VALUE 3.
               88  PQVEEDIT-DO-MAXIMIZE                  VALUE 4.
               88  PQVEEDIT-DO-RESTORE                   VALUE 5.
               88  PQVEEDIT-DO-ACTIVATE                  VALUE 6.
               88  PQVEEDIT-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEEDIT-ACTIVATED-PANELSET.
               15  PQVEEDIT-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEEDIT-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEEDIT-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEEDIT-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PQVEEDIT-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEEDIT-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEEDIT-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEEDIT-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEEDIT-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEEDIT-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEEDIT-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEEDIT-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEEDIT-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEEDIT-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEEDIT-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEEDIT-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEEDIT-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEEDIT-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEEDIT-X-POSITION       PIC S9(9) COMP-5 VALUE  1.
               15  PQVEEDIT-Y-POSITION       PIC S9(9) COMP-5 VALUE  1.
      *                         : In Dialog Box Units
               15  PQVEEDIT-WIDTH            PIC S9(9) COMP-5 VALUE 300.
               15  PQVEEDIT-HEIGHT           PIC S9(9) COMP-5 VALUE 200.

           05  PQVEEDIT-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVEEDIT-MENU-SWITCHES VALUE SPACE.
               15  PQVEEDIT-DIS-PASTE                 PIC X.
                 88  PQVEEDIT-PASTE-DISABLED          VALUE 'Y'.
                 88  PQVEEDIT-PASTE-ENABLED           VALUE ' '.
               15  PQVEEDIT-CHK-PASTE                 PIC X.
                 88  PQVEEDIT-PASTE-CHKED             VALUE 'Y'.
                 88  PQVEEDIT-PASTE-UNCHK             VALUE ' '.
               15  PQVEEDIT-DIS-EDITMENUS             PIC X.
                 88  PQVEEDIT-EDITMENUS-DISABLED      VALUE 'Y'.
                 88  PQVEEDIT-EDITMENUS-ENABLED       VALUE ' '.
               15  PQVEEDIT-CHK-EDITMENUS             PIC X.
                 88  PQVEEDIT-EDITMENUS-CHKED         VALUE 'Y'.
                 88  PQVEEDIT-EDITMENUS-UNCHK         VALUE ' '.
               15  PQVEEDIT-DIS-PANEL-HELP            PIC X.
                 88  PQVEEDIT-PANEL-HELP-DISABLED     VALUE 'Y'.
                 88  PQVEEDIT-PANEL-HELP-ENABLED      VALUE ' '.
               15  PQVEEDIT-CHK-PANEL-HELP            PIC X.
                 88  PQVEEDIT-PANEL-HELP-CHKED        VALUE 'Y'.
                 88  PQVEEDIT-PANEL-HELP-UNCHK        VALUE ' '.
               15  PQVEEDIT-DIS-SNAP-FINE             PIC X.
                 88  PQVEEDIT-SNAP-FINE-DISABLED      VALUE 'Y'.
                 88  PQVEEDIT-SNAP-FINE-ENABLED       VALUE ' '.
               15  PQVEEDIT-CHK-SNAP-FINE             PIC X.
                 88  PQVEEDIT-SNAP-FINE-CHKED         VALUE 'Y'.
                 88  PQVEEDIT-SNAP-FINE-UNCHK         VALUE ' '.
               15  PQVEEDIT-DIS-SNAP-COARSE           PIC X.
                 88  PQVEEDIT-SNAP-COARSE-DISABLED    VALUE 'Y'.
                 88  PQVEEDIT-SNAP-COARSE-ENABLED     VALUE ' '.
               15  PQVEEDIT-CHK-SNAP-COARSE           PIC X.
                 88  PQVEEDIT-SNAP-COARSE-CHKED       VALUE 'Y'.
                 88  PQVEEDIT-SNAP-COARSE-UNCHK       VALUE ' '.
               15  PQVEEDIT-DIS-AUTO-BIND             PIC X.
                 88  PQVEEDIT-AUTO-BIND-DISABLED      VALUE 'Y'.
                 88  PQVEEDIT-AUTO-BIND-ENABLED       VALUE ' '.
               15  PQVEEDIT-CHK-AUTO-BIND             PIC X.
                 88  PQVEEDIT-AUTO-BIND-CHKED         VALUE 'Y'.
                 88  PQVEEDIT-AUTO-BIND-UNCHK         VALUE ' '.
               15  PQVEEDIT-DIS-SHOW-VALUES           PIC X.
                 88  PQVEEDIT-SHOW-VALUES-DISABLED    VALUE 'Y'.
                 88  PQVEEDIT-SHOW-VALUES-ENABLED     VALUE ' '.
               15  PQVEEDIT-CHK-SHOW-VALUES           PIC X.
                 88  PQVEEDIT-SHOW-VALUES-CHKED       VALUE 'Y'.
                 88  PQVEEDIT-SHOW-VALUES-UNCHK       VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-1              PIC X.
                 88  PQVEEDIT-ADD-IN-1-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-1-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-1              PIC X.
                 88  PQVEEDIT-ADD-IN-1-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-1-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-2              PIC X.
                 88  PQVEEDIT-ADD-IN-2-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-2-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-2              PIC X.
                 88  PQVEEDIT-ADD-IN-2-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-2-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-3              PIC X.
                 88  PQVEEDIT-ADD-IN-3-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-3-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-3              PIC X.
                 88  PQVEEDIT-ADD-IN-3-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-3-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-4              PIC X.
                 88  PQVEEDIT-ADD-IN-4-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-4-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-4              PIC X.
                 88  PQVEEDIT-ADD-IN-4-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-4-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-5              PIC X.
                 88  PQVEEDIT-ADD-IN-5-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-5-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-5              PIC X.
                 88  PQVEEDIT-ADD-IN-5-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-5-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-ADD-IN-6              PIC X.
                 88  PQVEEDIT-ADD-IN-6-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-6-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-ADD-IN-6              PIC X.
                 88  PQVEEDIT-ADD-IN-6-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-ADD-IN-6-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-SELECT-NEXT           PIC X.
                 88  PQVEEDIT-SELECT-NEXT-DISABLED    VALUE 'Y'.
                 88  PQVEEDIT-SELECT-NEXT-ENABLED     VALUE ' '.
               15  PQVEEDIT-CHK-SELECT-NEXT           PIC X.
                 88  PQVEEDIT-SELECT-NEXT-CHKED       VALUE 'Y'.
                 88  PQVEEDIT-SELECT-NEXT-UNCHK       VALUE ' '.
               15  PQVEEDIT-DIS-SELECT-PREV           PIC X.
                 88  PQVEEDIT-SELECT-PREV-DISABLED    VALUE 'Y'.
                 88  PQVEEDIT-SELECT-PREV-ENABLED     VALUE ' '.
               15  PQVEEDIT-CHK-SELECT-PREV           PIC X.
                 88  PQVEEDIT-SELECT-PREV-CHKED       VALUE 'Y'.
                 88  PQVEEDIT-SELECT-PREV-UNCHK       VALUE ' '.
               15  PQVEEDIT-DIS-CTX-MAINMENU          PIC X.
                 88  PQVEEDIT-CTX-MAINMENU-DISABLED   VALUE 'Y'.
                 88  PQVEEDIT-CTX-MAINMENU-ENABLED    VALUE ' '.
               15  PQVEEDIT-CHK-CTX-MAINMENU          PIC X.
                 88  PQVEEDIT-CTX-MAINMENU-CHKED      VALUE 'Y'.
                 88  PQVEEDIT-CTX-MAINMENU-UNCHK      VALUE ' '.
               15  PQVEEDIT-DIS-CTX-HELP              PIC X.
                 88  PQVEEDIT-CTX-HELP-DISABLED       VALUE 'Y'.
                 88  PQVEEDIT-CTX-HELP-ENABLED        VALUE ' '.
               15  PQVEEDIT-CHK-CTX-HELP              PIC X.
                 88  PQVEEDIT-CTX-HELP-CHKED          VALUE 'Y'.
                 88  PQVEEDIT-CTX-HELP-UNCHK          VALUE ' '.
               15  PQVEEDIT-DIS-CTX-REORDER           PIC X.
                 88  PQVEEDIT-CTX-REORDER-DISABLED    VALUE 'Y'.
                 88  PQVEEDIT-CTX-REORDER-ENABLED     VALUE ' '.
               15  PQVEEDIT-CHK-CTX-REORDER           PIC X.
                 88  PQVEEDIT-CTX-REORDER-CHKED       VALUE 'Y'.
                 88  PQVEEDIT-CTX-REORDER-UNCHK       VALUE ' '.
               15  PQVEEDIT-DIS-CTX-PASTE             PIC X.
                 88  PQVEEDIT-CTX-PASTE-DISABLED      VALUE 'Y'.
                 88  PQVEEDIT-CTX-PASTE-ENABLED       VALUE ' '.
               15  PQVEEDIT-CHK-CTX-PASTE             PIC X.
                 88  PQVEEDIT-CTX-PASTE-CHKED         VALUE 'Y'.
                 88  PQVEEDIT-CTX-PASTE-UNCHK         VALUE ' '.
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
             10  PQVEEDIT-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(94) VALUE
              'Panel 1                                               ' &
              '                                        '.
               15  M--MENU-0001                      PIC X(5) VALUE
              '&File'.
               15  M--FILE-NEW                       PIC X(4) VALUE
              '&New'.
               15  M--FILE-OPEN                      PIC X(5) VALUE
              '&Open'.
               15  M--FILE-INDEX                     PIC X(11) VALUE
              'Panel Index'.
               15  M--FILE-SAVE                      PIC X(5) VALUE
              '&Save'.
               15  M--FILE-SAVEAS                    PIC X(7) VALUE
              'Save&As'.
               15  M--FILE-CLOSE                     PIC X(5) VALUE
              'Close'.
               15  M--FILE-PRINT                     PIC X(6) VALUE
              '&Print'.
               15  M--FILE-PRINTSETUP                PIC X(11) VALUE
              'Print Setup'.
               15  M--FILE-GENERATOR                 PIC X(17) VALUE
              'Program Generator'.
               15  M--FILE-GROUPBUTTONS              PIC X(13) VALUE
              '&GroupButtons'.
               15  M--RECENT-01                      PIC X(28) VALUE
              'Recent file 1               '.
               15  M--RECENT-02                      PIC X(28) VALUE
              'Recent file 2               '.
               15  M--RECENT-03                      PIC X(28) VALUE
              'Recent file 3               '.
               15  M--RECENT-04                      PIC X(28) VALUE
              'Recent file 4               '.
               15  M--RECENT-05                      PIC X(28) VALUE
              'Recent file 5               '.
               15  M--RECENT-06                      PIC X(28) VALUE
              'Recent file 6               '.
               15  M--RECENT-07                      PIC X(28) VALUE
              'Recent file 7               '.
               15  M--RECENT-08                      PIC X(28) VALUE
              'Recent file 8               '.
               15  M--RECENT-09                      PIC X(28) VALUE
              'Recent file 9               '.
               15  M--RECENT-10                      PIC X(28) VALUE
              'Recent file 10              '.
               15  M--RECENT-11                      PIC X(28) VALUE
              'Recent file 11              '.
               15  M--RECENT-12                      PIC X(28) VALUE
              'Recent file 12              '.
               15  M--FILE-EXIT                      PIC X(5) VALUE
              'E&xit'.
               15  M--MENU-0025                      PIC X(5) VALUE
              '&Edit'.
               15  M--DELETE                         PIC X(7) VALUE
              '&Delete'.
               15  M--COPY-SELECTION                 PIC X(15) VALUE
              '&Copy Selection'.
               15  M--PASTE                          PIC X(6) VALUE
              '&Paste'.
               15  M--COPY-TO                        PIC X(15) VALUE
              'Copy to File...'.
               15  M--PASTE-FROM-FILE                PIC X(18) VALUE
              'Paste from File...'.
               15  M--SELECT-ALL                     PIC X(11) VALUE
              'Select A&ll'.
               15  M--CLEAR-SELECTION                PIC X(17) VALUE
              'Unmar&k Selection'.
               15  M--LOCK-SELECTION                 PIC X(13) VALUE
              'Lock Selected'.
               15  M--UNLOCK-SELECTION               PIC X(15) VALUE
              'UnLock Selected'.
               15  M--CLUMP-SELECTION                PIC X(13) VALUE
              'Bind Selected'.
               15  M--UNCLUMP-SELECTION              PIC X(15) VALUE
              'UnBind Selected'.
               15  M--EDIT-UNDO-MOVEP                PIC X(18) VALUE
              'Undo Move Selected'.
               15  M--EDIT-UNDO-SIZE                 PIC X(20) VALUE
              'Undo Resize Selected'.
               15  M--MENU-0039                      PIC X(6) VALUE
              '&Panel'.
               15  M--PROPERTIES                     PIC X(11) VALUE
              'P&roperties'.
               15  M--MENU-0041                      PIC X(5) VALUE
              'Menus'.
               15  M--EDITMENUS                      PIC X(10) VALUE
              'Main Menus'.
               15  M--EDITBLINDMENUS                 PIC X(11) VALUE
              'Blind Menus'.
               15  M--EDITCONTEXT                    PIC X(21) VALUE
              'Default Context Menus'.
               15  M--PANEL-HELP                     PIC X(15) VALUE
              'Edit Panel Help'.
               15  M--EXECUTE                        PIC X(8) VALUE
              '&Execute'.
               15  M--NAMED-COLORS                   PIC X(16) VALUE
              'Named Color List'.
               15  M--MENU-0048                      PIC X(9) VALUE
              'Languages'.
               15  M--EDITLANGS                      PIC X(12) VALUE
              'Translations'.
               15  M--SELECT-LANG                    PIC X(16) VALUE
              'Working Language'.
               15  M--MENU-0051                      PIC X(8) VALUE
              'Copybook'.
               15  M--ATTRIBUTE-ORDER                PIC X(14) VALUE
              'Field Sequence'.
               15  M--EDITNOTES                      PIC X(6) VALUE
              '&Notes'.
               15  M--MENU-0054                      PIC X(6) VALUE
              'F&ield'.
               15  M--RADIOBUTTON                    PIC X(12) VALUE
              '&Radiobutton'.
               15  M--CHECKBOX                       PIC X(9) VALUE
              '&Checkbox'.
               15  M--EDIT                           PIC X(13) VALUE
              '&Edit Control'.
               15  M--MULTILINE                      PIC X(23) VALUE
              '&Multiline Edit Control'.
               15  M--LISTBOX                        PIC X(16) VALUE
              '&Listbox Control'.
               15  M--COMBOBOX                       PIC X(17) VALUE
              '&Combobox Control'.
               15  M--STATIC-TEXT                    PIC X(20) VALUE
              '&Static Text Control'.
               15  M--IMAGE                          PIC X(14) VALUE
              '&Image Control'.
               15  M--PUSHBUTTON                     PIC X(19) VALUE
              '&Pushbutton Control'.
               15  M--SELECTOR                       PIC X(17) VALUE
              '&Selector Control'.
               15  M--LISTVIEW                       PIC X(17) VALUE
              'List&view Control'.
               15  M--TREEVIEW                       PIC X(17) VALUE
              '&Treeview Control'.
               15  M--PROGRESS-CONTROL               PIC X(13) VALUE
              'Pro&gress Bar'.
               15  M--HORIZONTAL                     PIC X(16) VALUE
              '&Horizontal Line'.
               15  M--VERTICAL                       PIC X(14) VALUE
              'Ver&tical Line'.
               15  M--GROUPBOX                       PIC X(14) VALUE
              '&Draw Groupbox'.
               15  M--TAB-ORDER                      PIC X(16) VALUE
              'Tabbing Sequence'.
               15  M--EDIT-FIELD-TIPS                PIC X(15) VALUE
              'Edit Field Tips'.
               15  M--EDIT-FIELD-HELP                PIC X(15) VALUE
              'Edit Field Help'.
               15  M--EDIT-NEXT                      PIC X(22) VALUE
              'Edit Selected Field(s)'.
               15  M--MENU-0075                      PIC X(6) VALUE
              '&Tools'.
               15  M--ARRAY                          PIC X(16) VALUE
              'Array Definition'.
               15  M--COLOR-FG                       PIC X(10) VALUE
              'Text Color'.
               15  M--COLOR-BG                       PIC X(16) VALUE
              'Background Color'.
               15  M--COLOR-DEFAULT                  PIC X(17) VALUE
              'Use Windows color'.
               15  M--FONT                           PIC X(13) VALUE
              'Font Selector'.
               15  M--DEFAULT-FONT                   PIC X(16) VALUE
              'Use default font'.
               15  M--CLEAN-UP                       PIC X(15) VALUE
              'Clean Up Layout'.
               15  M--SNAP-FINE                      PIC X(9) VALUE
              'Snap Fine'.
               15  M--SNAP-COARSE                    PIC X(11) VALUE
              'Snap Coarse'.
               15  M--AUTO-BIND                      PIC X(19) VALUE
              'Groupboxs Auto-bind'.
               15  M--SHOW-VALUES                    PIC X(17) VALUE
              'Show Value Clause'.
               15  M--ADD-IN-1                       PIC X(28) VALUE
              '                            '.
               15  M--ADD-IN-2                       PIC X(28) VALUE
              '                            '.
               15  M--ADD-IN-3                       PIC X(28) VALUE
              '                            '.
               15  M--ADD-IN-4                       PIC X(28) VALUE
              '                            '.
               15  M--ADD-IN-5                       PIC X(28) VALUE
              '                            '.
               15  M--ADD-IN-6                       PIC X(28) VALUE
              '                            '.
               15  M--MENU-0093                      PIC X(7) VALUE
              'Profile'.
               15  M--PROFILE-SELECT                 PIC X(17) VALUE
              'Select Profile...'.
               15  M--PROFILE-EDIT                   PIC X(15) VALUE
              'Edit Profile...'.
               15  M--GENERATOR                      PIC X(17) VALUE
              'Program Generator'.
               15  M--MASS-CHANGE                    PIC X(20) VALUE
              'Mass Change Facility'.
               15  M--MENU-0098                      PIC X(13) VALUE
              '&GroupButtons'.
               15  M--ASSIGN-GROUP                   PIC X(25) VALUE
              '&Assign Selected to Group'.
               15  M--CLEAR-GROUP                    PIC X(27) VALUE
              '&Remove Selected from Group'.
               15  M--PANEL-PROPERTIES               PIC X(19) VALUE
              '12345678-Properties'.
               15  M--SELECT-NEXT                    PIC X(12) VALUE
              'Next Control'.
               15  M--SELECT-PREV                    PIC X(16) VALUE
              'Previous Control'.
               15  M--MENU-0104                      PIC X(5) VALUE
              '&Help'.
               15  M--HELP-CONTENTS                  PIC X(9) VALUE
              '&Contents'.
               15  M--HELP-INDEX                     PIC X(11) VALUE
              'Help &Index'.
               15  M--HELP-SEARCH                    PIC X(12) VALUE
              '&Search Help'.
               15  M--CTX-PROPERTIES                 PIC X(13) VALUE
              'Properties...'.
               15  M--CTX-MAINMENU                   PIC X(9) VALUE
              'Main Menu'.
               15  M--CTX-BLIND-MENU                 PIC X(10) VALUE
              'Blind Menu'.
               15  M--CTX-MENU                       PIC X(20) VALUE
              'Default Context Menu'.
               15  M--CTX-HELP                       PIC X(18) VALUE
              'Edit Panel Help...'.
               15  M--CTX-EXECUTE                    PIC X(10) VALUE
              'Execute...'.
               15  M--CTX-ORDER                      PIC X(28) VALUE
              'Set field order in copybook '.
               15  M--CTX-NOTES                      PIC X(5) VALUE
              'Notes'.
               15  M--CTX-COLOR-BG                   PIC X(15) VALUE
              'Window BG Color'.
               15  M--CTX-COLOR-DFL                  PIC X(18) VALUE
              'Use Windows colors'.
               15  M--CTX-REORDER                    PIC X(13) VALUE
              'Reorder Pages'.
               15  M--CTX-PASTE                      PIC X(14) VALUE
              'Paste Controls'.
               15  M--CTX-CLEAN-UP                   PIC X(15) VALUE
              'Clean up Layout'.
               15  E--EXTRA-STRING-001               PIC X(50) VALUE
              'Page 1                                            '.
               15  E--EXTRA-STRING-002               PIC X(50) VALUE
              'Page 2                                            '.
               15  E--EXTRA-STRING-003               PIC X(50) VALUE
              'Page 3                                            '.
               15  E--EXTRA-STRING-004               PIC X(50) VALUE
              'Page 4                                            '.
               15  E--EXTRA-STRING-005               PIC X(50) VALUE
              'Page 5                                            '.
               15  E--EXTRA-STRING-006               PIC X(50) VALUE
              'Page 6                                            '.
               15  E--EXTRA-STRING-007               PIC X(50) VALUE
              'Page 7                                            '.
               15  E--EXTRA-STRING-008               PIC X(50) VALUE
              'Page 8                                            '.
               15  E--EXTRA-STRING-009               PIC X(50) VALUE
              'Page 9                                            '.
               15  E--EXTRA-STRING-010               PIC X(50) VALUE
              'Page 10                                           '.
               15  E--EXTRA-STRING-011               PIC X(50) VALUE
              'Page 11                                           '.
               15  E--EXTRA-STRING-012               PIC X(50) VALUE
              'Page 12                                           '.
               15  E--EXTRA-STRING-013               PIC X(50) VALUE
              'Page 13                                           '.
               15  E--EXTRA-STRING-014               PIC X(50) VALUE
              'Page 14                                           '.
               15  E--EXTRA-STRING-015               PIC X(50) VALUE
              'Page 15                                           '.
               15  E--EXTRA-STRING-016               PIC X(50) VALUE
              'Page 16                                           '.
               15  E--EXTRA-STRING-017               PIC X(50) VALUE
              'Page 17                                           '.
               15  E--EXTRA-STRING-018               PIC X(50) VALUE
              'Page 18                                           '.
               15  E--EXTRA-STRING-019               PIC X(50) VALUE
              'Page 19                                           '.
               15  E--EXTRA-STRING-020               PIC X(50) VALUE
              'Page 20                                           '.
               15  E--EXTRA-STRING-021               PIC X(50) VALUE
              'Page 21                                           '.
               15  E--EXTRA-STRING-022               PIC X(50) VALUE
              'Page 22                                           '.
               15  E--EXTRA-STRING-023               PIC X(50) VALUE
              'Page 23                                           '.
               15  E--EXTRA-STRING-024               PIC X(50) VALUE
              'Page 24                                           '.
               15  E--EXTRA-STRING-025               PIC X(50) VALUE
              'Page 25                                           '.
               15  E--EXTRA-STRING-026               PIC X(50) VALUE
              'Page 26                                           '.
               15  E--EXTRA-STRING-027               PIC X(50) VALUE
              'Page 27                                           '.
               15  E--EXTRA-STRING-028               PIC X(50) VALUE
              'Page 28                                           '.
               15  E--EXTRA-STRING-029               PIC X(50) VALUE
              'Page 29                                           '.
               15  E--EXTRA-STRING-030               PIC X(50) VALUE
              'Page 30                                           '.
               15  E--EXTRA-STRING-031               PIC X(50) VALUE
              'Page 31                                           '.
               15  E--EXTRA-STRING-032               PIC X(50) VALUE
              'Page 32                                           '.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEEDIT-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEEDIT-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEEDIT-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEEDIT-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEEDIT-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEEDIT-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEEDIT-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFFA100000000000000000B90E00000100000001000000B30E00' &
            X'00D4000000AE000000AE000000AE00000000000000000000000000' &
            X'0000000000000000000000000000000000000000000032010000'.
           05  FILLER                                PIC X(80) VALUE
            X'320100003801000008040000080400000804000008040000C80400' &
            X'009807000098070000F8100000F810000098070000F8100000F810' &
            X'0000F8100000F810000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'00010000005E000000010000000000000000007800000020000000' &
            X'1101000011010000000000000000CF002C010000C80000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000780000000100000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000010000005E005F00000005006400'.
           05  FILLER                                PIC X(80) VALUE
            X'000004006800000005006D0000000B007800000005007D00000007' &
            X'008400000005008900000006008F0000000B009A0000001100AB00' &
            X'00000D00B80000001C00D40000001C00F00000001C000C010000'.
           05  FILLER                                PIC X(80) VALUE
            X'1C00280100001C00440100001C00600100001C007C0100001C0098' &
            X'0100001C00B40100001C00D00100001C00EC0100001C0008020000' &
            X'05000D0200000500120200000700190200000F00280200000600'.
           05  FILLER                                PIC X(80) VALUE
            X'2E0200000F003D02000012004F0200000B005A02000011006B0200' &
            X'000D00780200000F00870200000D00940200000F00A30200001200' &
            X'B50200001400C90200000600CF0200000B00DA0200000500DF02'.
           05  FILLER                                PIC X(80) VALUE
            X'00000A00E90200000B00F40200001500090300000F001803000008' &
            X'00200300001000300300000900390300000C004503000010005503' &
            X'000008005D0300000E006B030000060071030000060077030000'.
           05  FILLER                                PIC X(80) VALUE
            X'0C008303000009008C0300000D00990300001700B00300001000C0' &
            X'0300001100D10300001400E50300000E00F3030000130006040000' &
            X'1100170400001100280400001100390400000D00460400001000'.
           05  FILLER                                PIC X(80) VALUE
            X'560400000E00640400000E00720400001000820400000F00910400' &
            X'000F00A00400001600B60400000600BC0400001000CC0400000A00' &
            X'D60400001000E60400001100F70400000D000405000010001405'.
           05  FILLER                                PIC X(80) VALUE
            X'00000F002305000009002C0500000B003705000013004A05000011' &
            X'005B0500001C00770500001C00930500001C00AF0500001C00CB05' &
            X'00001C00E70500001C000306000007000A06000011001B060000'.
           05  FILLER                                PIC X(80) VALUE
            X'0F002A06000011003B06000014004F0600000D005C060000190075' &
            X'0600001B00900600001300A30600000C00AF0600001000BF060000' &
            X'0500C40600000900CD0600000B00D80600000C00E40600000D00'.
           05  FILLER                                PIC X(80) VALUE
            X'F10600000900FA0600000A000407000014001807000012002A0700' &
            X'000A00340700001C00500700000500550700000F00640700001200' &
            X'760700000D00830700000E00910700000F00A00700003200D207'.
           05  FILLER                                PIC X(80) VALUE
            X'000032000408000032003608000032006808000032009A08000032' &
            X'00CC0800003200FE08000032003009000032006209000032009409' &
            X'00003200C60900003200F809000032002A0A000032005C0A0000'.
           05  FILLER                                PIC X(80) VALUE
            X'32008E0A00003200C00A00003200F20A00003200240B0000320056' &
            X'0B00003200880B00003200BA0B00003200EC0B000032001E0C0000' &
            X'3200500C00003200820C00003200B40C00003200E60C00003200'.
           05  FILLER                                PIC X(80) VALUE
            X'180D000032004A0D000032007C0D00003200AE0D00003200000000' &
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
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000000000' &
            X'000000000000000000000000000000000000000000000000000000' &
            X'0000000000000000000000000000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000000000000000000000000000000000000000000000303100' &
            X'000000100000000000000000000000000030326001000000000000' &
            X'0000000000000000000030326101000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032910100000008000000000000000000000000303262' &
            X'01E301000000000000000000000000000030326301000000000000' &
            X'0000000000000000000030325301000000080000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032A701000000000000000000000000000000003032A8' &
            X'01000000080000000000000000000000003032A501000000000000' &
            X'000000000000000000003032A601000000080000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032720100000000000000000000000000000000303273' &
            X'010000000000000000000000000000000030327401000000000000' &
            X'0000000000000000000030327501000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032760100000000000000000000000000000000303277' &
            X'010000000000000000000000000000000030327801000000000000' &
            X'0000000000000000000030327901000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030327A010000000000000000000000000000000030327B' &
            X'010000000000000000000000000000000030327C01000000000000' &
            X'0000000000000000000030327D01000000080000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032640100000000000000000000000000000000303100' &
            X'000000100000000000000000000000000030321F00000000000000' &
            X'0000000000000000000030322000000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030322100000000000000000000000000AF000000303251' &
            X'010000000000000000000000000000000030325201000000080000' &
            X'0000000000000000000030322200D10100000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000303223000000000800000000000000000000000030325B' &
            X'010000000000000000000000000000000030325C01000000000000' &
            X'0000000000000000000030325D01000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030325E0100000008000000000000000000000000303297' &
            X'010000000000000000000000000000000030329801000000000000' &
            X'0000000000000000000030310000000010000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032820100000000000000000000000000000000303200' &
            X'000000100000000000000000000000000030335901000000000000' &
            X'000000000000B100000030335A01000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000303381010000000000000000000000000000000030329D' &
            X'01000000000000000000000000B300000030328301000000000000' &
            X'0000000000000000000030329601000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032000000001000000000000000000000000000303366' &
            X'010000000000000000000000000000000030336701000000000000' &
            X'0000000000000000000030320000000010000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000303369010000000000000000000000000000000030334E' &
            X'010000000000000000000000000000000030310000000010000000' &
            X'0000000000000000000030321500000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032160000000000000000000000000000000000303217' &
            X'000000000000000000000000000000000030321800000000000000' &
            X'0000000000000000000030321900000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030321A000000000000000000000000000000000030321B' &
            X'000000000000000000000000000000000030329501000000000000' &
            X'0000000000000000000030321C00000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000303280010000000000000000000000000000000030321E' &
            X'000000000000000000000000000000000030321D00000000000000' &
            X'0000000000000000000030329201000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030324F0100000000000000000000000000000000303250' &
            X'010000000000000000000000000000000030322800000000080000' &
            X'0000000000000000000030326A01000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030326B010000000000000000000000000000000030329C' &
            X'01000000000000000000000000000000003032A301000000000000' &
            X'0000000000000000000030310000000010000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003032930100000008000000000000000000000000303257' &
            X'010000000000000000000000000000000030328F01000000000000' &
            X'0000000000000000000030329001000000080000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030328D010000000000000000000000000000000030328E' &
            X'010000000800000000000000000000000030329A01000000080000' &
            X'0000000000000000000030325801000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'B500000030327F01000000000000000000000000B70000003032A4' &
            X'01000000000000000000000000B900000030329401000000000000' &
            X'000000000000BB00000030326C01000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'BD00000030326D01000000000000000000000000BF00000030326E' &
            X'01000000000000000000000000C100000030326F01000000000000' &
            X'000000000000C300000030327001000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'C500000030327101000000000000000000000000C7000000303200' &
            X'000000100000000000000000000000000030339F01000000000000' &
            X'000000000000000000003033A001000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'00000000303299010000000000000000000000000000000030329B' &
            X'010000000000000000000000000000000030310000000010000000' &
            X'0000000000000000000030322900000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000030322A000000000000000000000000000000000030317E' &
            X'01000000000000000000000000000000003031A101000000000000' &
            X'000000000000C90000003031A201000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'CB000000303100000000100000000000000000000000000030323C' &
            X'230000000000000000000000000000000030323D23000000000000' &
            X'0000000000000000000030323E23000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003131840100000000000000000000000000000000313186' &
            X'01000000000000000000000000CD00000031318701000000000000' &
            X'0000000000000000000031318801000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'0000000031315E1B000000000000000000000000CF000000313189' &
            X'010000000000000000000000000000000031318C01000000000000' &
            X'0000000000000000000031318B01000000000000000000000000'.
           05  FILLER                                PIC X(80) VALUE
            X'000000003131591B0000000000000000000000000000000031315A' &
            X'1B0000000000000000000000000000000031315B1B000000000000' &
            X'000000000000D100000031315C1B000000000000000000000000'.
           05  FILLER                                PIC X(26) VALUE
            X'D300000031315D1B000000000000000000000000000000000000'.

      *                          : Unused but still required in call.  *
       01  PQVEEDIT-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  PQVEEDIT-4.
           05  FILLER                         PIC X.
      *
