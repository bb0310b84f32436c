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
      *:-            Panel Name: PQVEMNU1    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 30623          *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEMNU1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEMNU1-1-HEADER.
             10  PQVEMNU1-CURRENT-PANELSET.
               15  PQVEMNU1-PANEL-NAME        PIC X(8) VALUE 'PQVEMNU1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEMNU1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEMNU1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU1-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEMNU1-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEMNU1-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEMNU1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEMNU1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEMNU1-MOVE-UP                      VALUE 3.
               88  PQVEMNU1-MOVE-DOWN                    VALUE 5.
               88  PQVEMNU1-OK                           VALUE 19.
               88  PQVEMNU1-CANCEL                       VALUE 18.
               88  PQVEMNU1-PROPERTIES                   VALUE 7001.
               88  PQVEMNU1-ADD-ITEM                     VALUE 7002.
               88  PQVEMNU1-ADD-BRANCH                   VALUE 7003.
               88  PQVEMNU1-ADD-HELP                     VALUE 7012.
               88  PQVEMNU1-DELETE                       VALUE 7004.
               88  PQVEMNU1-MOVE-BRANCH                  VALUE 7006.
               88  PQVEMNU1-MOVE-BELOW                   VALUE 7007.
               88  PQVEMNU1-COPY                         VALUE 7008.
               88  PQVEMNU1-PASTE-BRANCH                 VALUE 7009.
               88  PQVEMNU1-PASTE-BELOW                  VALUE 7010.
               88  PQVEMNU1-EDIT-HELP                    VALUE 7011.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 MNU1-TREE-1CLICK VALUE 5006.
               88 MNU1-TREE-2CLICK VALUE 5008.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEMNU1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEMNU1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEMNU1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEMNU1-DO-CLOSE                     VALUE 2.
               88  PQVEMNU1-DO-MINIMIZE                  VALUE 3.
               88  PQVEMNU1-DO-MAXIMIZE                  VALUE 4.
               88  PQVEMNU1-DO-RESTORE                   VALUE 5.
               88  PQVEMNU1-DO-ACTIVATE                  VALUE 6.
               88  PQVEMNU1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEMNU1-ACTIVATED-PANELSET.
               15  PQVEMNU1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEMNU1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEMNU1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEMNU1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEMNU1-ACTIVE-FIELD-DATA.
               15  PQVEMNU1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEMNU1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEMNU1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEMNU1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEMNU1-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEMNU1-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEMNU1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEMNU1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEMNU1-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEMNU1-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEMNU1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEMNU1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEMNU1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEMNU1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEMNU1-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEMNU1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEMNU1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEMNU1-WIDTH            PIC S9(9) COMP-5 VALUE 260.
               15  PQVEMNU1-HEIGHT           PIC S9(9) COMP-5 VALUE 214.

           05  PQVEMNU1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEMNU1-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVEMNU1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEMNU1-ATTRIBUTE-TABLE.
               15  MNU1-WARNING-A.
                 20  MNU1-WARNING-P                   PIC X.
                 20  MNU1-WARNING-C                   PIC S9(4) COMP-5.
                 20  MNU1-WARNING-O                   PIC X.
                 20  MNU1-WARNING-M                   PIC X.
               15  MNU1-TREE-A.
                 20  MNU1-TREE-P                      PIC X.
                 20  MNU1-TREE-C                      PIC S9(4) COMP-5.
                 20  MNU1-TREE-O                      PIC X.
                 20  MNU1-TREE-M                      PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEMNU1-ATTRIBUTE-TABLE.
               15  PQVEMNU1-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVEMNU1-IDX.
                 20  PQVEMNU1-FIELD-PAINT             PIC X.
                 20  PQVEMNU1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEMNU1-FIELD-OPTION            PIC X.
                 20  PQVEMNU1-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVEMNU1-MENU-SWITCHES VALUE SPACE.
               15  PQVEMNU1-DIS-MOVE-UP               PIC X.
                 88  PQVEMNU1-MOVE-UP-DISABLED        VALUE 'Y'.
                 88  PQVEMNU1-MOVE-UP-ENABLED         VALUE ' '.
                 88  PQVEMNU1-MOVE-UP-FOCUSED         VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVEMNU1-DIS-MOVE-DOWN             PIC X.
                 88  PQVEMNU1-MOVE-DOWN-DISABLED      VALUE 'Y'.
                 88  PQVEMNU1-MOVE-DOWN-ENABLED       VALUE ' '.
                 88  PQVEMNU1-MOVE-DOWN-FOCUSED       VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVEMNU1-DIS-CANCEL                PIC X.
                 88  PQVEMNU1-CANCEL-DISABLED         VALUE 'Y'.
                 88  PQVEMNU1-CANCEL-ENABLED          VALUE ' '.
                 88  PQVEMNU1-CANCEL-FOCUSED          VALUE 'F'.
               15  FILLER                             PIC X.
               15  PQVEMNU1-DIS-PROPERTIES            PIC X.
                 88  PQVEMNU1-PROPERTIES-DISABLED     VALUE 'Y'.
                 88  PQVEMNU1-PROPERTIES-ENABLED      VALUE ' '.
               15  PQVEMNU1-CHK-PROPERTIES            PIC X.
                 88  PQVEMNU1-PROPERTIES-CHKED        VALUE 'Y'.
                 88  PQVEMNU1-PROPERTIES-UNCHK        VALUE ' '.
               15  PQVEMNU1-DIS-ADD-ITEM              PIC X.
                 88  PQVEMNU1-ADD-ITEM-DISABLED       VALUE 'Y'.
                 88  PQVEMNU1-ADD-ITEM-ENABLED        VALUE ' '.
               15  PQVEMNU1-CHK-ADD-ITEM              PIC X.
                 88  PQVEMNU1-ADD-ITEM-CHKED          VALUE 'Y'.
                 88  PQVEMNU1-ADD-ITEM-UNCHK          VALUE ' '.
               15  PQVEMNU1-DIS-ADD-BRANCH            PIC X.
                 88  PQVEMNU1-ADD-BRANCH-DISABLED     VALUE 'Y'.
                 88  PQVEMNU1-ADD-BRANCH-ENABLED      VALUE ' '.
               15  PQVEMNU1-CHK-ADD-BRANCH            PIC X.
                 88  PQVEMNU1-ADD-BRANCH-CHKED        VALUE 'Y'.
                 88  PQVEMNU1-ADD-BRANCH-UNCHK        VALUE ' '.
               15  PQVEMNU1-DIS-ADD-HELP              PIC X.
                 88  PQVEMNU1-ADD-HELP-DISABLED       VALUE 'Y'.
                 88  PQVEMNU1-ADD-HELP-ENABLED        VALUE ' '.
               15  PQVEMNU1-CHK-ADD-HELP              PIC X.
                 88  PQVEMNU1-ADD-HELP-CHKED          VALUE 'Y'.
                 88  PQVEMNU1-ADD-HELP-UNCHK          VALUE ' '.
               15  PQVEMNU1-DIS-DELETE                PIC X.
                 88  PQVEMNU1-DELETE-DISABLED         VALUE 'Y'.
                 88  PQVEMNU1-DELETE-ENABLED          VALUE ' '.
               15  PQVEMNU1-CHK-DELETE                PIC X.
                 88  PQVEMNU1-DELETE-CHKED            VALUE 'Y'.
                 88  PQVEMNU1-DELETE-UNCHK            VALUE ' '.
               15  PQVEMNU1-DIS-MOVE-BRANCH           PIC X.
                 88  PQVEMNU1-MOVE-BRANCH-DISABLED    VALUE 'Y'.
                 88  PQVEMNU1-MOVE-BRANCH-ENABLED     VALUE ' '.
               15  PQVEMNU1-CHK-MOVE-BRANCH           PIC X.
                 88  PQVEMNU1-MOVE-BRANCH-CHKED       VALUE 'Y'.
                 88  PQVEMNU1-MOVE-BRANCH-UNCHK       VALUE ' '.
               15  PQVEMNU1-DIS-MOVE-BELOW            PIC X.
                 88  PQVEMNU1-MOVE-BELOW-DISABLED     VALUE 'Y'.
                 88  PQVEMNU1-MOVE-BELOW-ENABLED      VALUE ' '.
               15  PQVEMNU1-CHK-MOVE-BELOW            PIC X.
                 88  PQVEMNU1-MOVE-BELOW-CHKED        VALUE 'Y'.
                 88  PQVEMNU1-MOVE-BELOW-UNCHK        VALUE ' '.
               15  PQVEMNU1-DIS-COPY                  PIC X.
                 88  PQVEMNU1-COPY-DISABLED           VALUE 'Y'.
                 88  PQVEMNU1-COPY-ENABLED            VALUE ' '.
               15  PQVEMNU1-CHK-COPY                  PIC X.
                 88  PQVEMNU1-COPY-CHKED              VALUE 'Y'.
                 88  PQVEMNU1-COPY-UNCHK              VALUE ' '.
               15  PQVEMNU1-DIS-PASTE-BRANCH          PIC X.
                 88  PQVEMNU1-PASTE-BRANCH-DISABLED   VALUE 'Y'.
                 88  PQVEMNU1-PASTE-BRANCH-ENABLED    VALUE ' '.
               15  PQVEMNU1-CHK-PASTE-BRANCH          PIC X.
                 88  PQVEMNU1-PASTE-BRANCH-CHKED      VALUE 'Y'.
                 88  PQVEMNU1-PASTE-BRANCH-UNCHK      VALUE ' '.
               15  PQVEMNU1-DIS-PASTE-BELOW           PIC X.
                 88  PQVEMNU1-PASTE-BELOW-DISABLED    VALUE 'Y'.
                 88  PQVEMNU1-PASTE-BELOW-ENABLED     VALUE ' '.
               15  PQVEMNU1-CHK-PASTE-BELOW           PIC X.
                 88  PQVEMNU1-PASTE-BELOW-CHKED       VALUE 'Y'.
                 88  PQVEMNU1-PASTE-BELOW-UNCHK       VALUE ' '.
               15  PQVEMNU1-DIS-EDIT-HELP             PIC X.
                 88  PQVEMNU1-EDIT-HELP-DISABLED      VALUE 'Y'.
                 88  PQVEMNU1-EDIT-HELP-ENABLED       VALUE ' '.
               15  PQVEMNU1-CHK-EDIT-HELP             PIC X.
                 88  PQVEMNU1-EDIT-HELP-CHKED         VALUE 'Y'.
                 88  PQVEMNU1-EDIT-HELP-UNCHK         VALUE ' '.
      *
      *                         :---------------------------------------
      *                         : Status-bar Cells:
      *                         :  Move data to these fields to load
      *                         :  the corresponding user-managed
      *                         :  status-bar cell.
      *                         :---------------------------------------
             10  PQVEMNU1-SB-CELLS      VALUE SPACE.
               15  PQVEMNU1-SB-CELL-01                PIC X(9).
               15  PQVEMNU1-SB-CELL-02                PIC X(40).
               15  PQVEMNU1-SB-CELL-03                PIC X(12).
               15  PQVEMNU1-SB-CELL-04                PIC X(20).
               15  PQVEMNU1-SB-CELL-05                PIC X(8).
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
             10  PQVEMNU1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(16) VALUE
              'Menu Definitions'.
               15  M--MOVE-UP                        PIC X(7) VALUE
              'Move up'.
               15  M--MOVE-DOWN                      PIC X(9) VALUE
              'Move down'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--PROPERTIES                     PIC X(13) VALUE
              'Properties...'.
               15  M--ADD-ITEM                       PIC X(12) VALUE
              'Add New Item'.
               15  M--ADD-BRANCH                     PIC X(16) VALUE
              'Adds Branch Item'.
               15  M--ADD-HELP                       PIC X(18) VALUE
              'Add Help Menu here'.
               15  M--DELETE                         PIC X(6) VALUE
              'Delete'.
               15  M--MENU-0010                      PIC X(8) VALUE
              'Relocate'.
               15  M--MOVE-BRANCH                    PIC X(20) VALUE
              'Relocate as a Branch'.
               15  M--MOVE-BELOW                     PIC X(21) VALUE
              'Relocate below target'.
               15  M--COPY                           PIC X(4) VALUE
              'Copy'.
               15  M--PASTE-BRANCH                   PIC X(12) VALUE
              'Paste Branch'.
               15  M--PASTE-BELOW                    PIC X(11) VALUE
              'Paste Below'.
               15  M--EDIT-HELP                      PIC X(14) VALUE
              'Edit Help Text'.
               15  C--CTL-0001                       PIC X(98) VALUE
              'In the Menu Tree at right: Click to select a line, the' &
              'n Right Click to edit, add, or delete item. '.
               15  C--CTL-0002                       PIC X(19) VALUE
              'Menu Tree Structure'.
               15  C--CTL-0004                       PIC X(7) VALUE
              'Move up'.
               15  C--CTL-0005                       PIC X(9) VALUE
              'Move down'.
               15  C--CTL-0006                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0007                       PIC X(6) VALUE
              'Cancel'.
               15  T--MOVE-UP                        PIC X(31) VALUE
              'Move selected item in the tree.'.
               15  T--ADD-ITEM                       PIC X(34) VALUE
              'Adds a new menu item at SAME level'.
               15  T--ADD-BRANCH                     PIC X(58) VALUE
              'Adds a new menu item as a subordinate to the selected ' &
              'item'.
               15  T--DELETE                         PIC X(44) VALUE
              'Deletes this item and ALL subordinate items.'.
               15  T--MOVE-BRANCH                    PIC X(40) VALUE
              'You will be asked to designate targer...'.
               15  T--MOVE-BELOW                     PIC X(45) VALUE
              'You will be asked to designate sibling target'.
               15  T--COPY                           PIC X(61) VALUE
              'Copies the current menu and subordinate elements to cl' &
              'ipboard'.
               15  T--PASTE-BRANCH                   PIC X(41) VALUE
              'Pastes the clipboard contents as a branch'.
               15  T--PASTE-BELOW                    PIC X(44) VALUE
              'Pastes the clipboard content below this item'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEMNU1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEMNU1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEMNU1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEMNU1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEMNU1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEMNU1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEMNU1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF61050000E0020000020011040000827000002C000000890B04' &
            X'00002D010000AE0381AE0381B80781D41BC2320100003201000038' &
            X'01000098010000C8010000D4010000D4010000D4010000340200'.
           05  FILLER                                PIC X(80) VALUE
            X'00340200001C0500001C050000DC03000041050000410500005F05' &
            X'00005F052E850100000462038101038308000203811007812B0381' &
            X'2B088808C80004010000D617831000052D810103831000110383'.
           05  FILLER                                PIC X(80) VALUE
            X'07001803830900210383020023038306002903830D003603830C00' &
            X'4203831000520383120064038306006A0383080072038314008603' &
            X'8315009B038304009F03830C00AB03830B00B603830E00C40387'.
           05  FILLER                                PIC X(80) VALUE
            X'620026010000130797390100000700400100000900490100000200' &
            X'4B010000061385510100001F198B700100002200920100003A0785' &
            X'CC0100002C079DF80100002800200200002D004D0200003D008A'.
           05  FILLER                                PIC X(80) VALUE
            X'0200002900B30200002C0781071181080381060381F40381100582' &
            X'01500F810711810803811A038178038108058201500F8111078129' &
            X'0387040002000500080381240381B40381960384070081500D83'.
           05  FILLER                                PIC X(80) VALUE
            X'4100080F830100C403812403813803810E058201500F81080F8302' &
            X'00C403813603813803810E058201500F81080F830300C403819603' &
            X'813803810E0384010001500F81080F830400C40381A803813803'.
           05  FILLER                                PIC X(80) VALUE
            X'810E058201500F810107810103832800010381080381BE0381F403' &
            X'810C0384800880500D8541003831030D81B903833831050D81BB03' &
            X'8338311311833831120D81BD03843231591B0A830300BF038432'.
           05  FILLER                                PIC X(80) VALUE
            X'315A1B0A830300C1038432315B1B0A830300C303843231641B0A83' &
            X'0300C5038432315C1B0A830300C703823231048110078103058432' &
            X'325E1B0A830300C9038432325F1B0A830300CB03843231601B0A'.
           05  FILLER                                PIC X(80) VALUE
            X'830300CD03843231611B0A830300CF03843231621B0A830300D103' &
            X'843231631B0A830300D307828270048B020022030000200323001C' &
            X'03824C0403898E139013410041000903830F002803830F000C03'.
           05  FILLER                                PIC X(16) VALUE
            X'830F001403830F000803810F83000000'.


       01  PQVEMNU1-3.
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
      *                         : For the Treeview Control named
      *                         : MNU1-TREE
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 MNU1-TREE-TREEVIEW.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  MNU1-TREE-MAX PIC 9(4) COMP-5 VALUE 800.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  MNU1-TREE-SELS VALUE LOW-VALUES.
               15  MNU1-TREE-SEL OCCURS 800 INDEXED MNU1-TREE-SDX PIC X.
                 88 MNU1-TREE-SELECTED VALUE 'S'.
                 88 MNU1-TREE-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  MNU1-TREE-TBL.
               15  DAT--803-28000 PIC X(28000) VALUE LOW-VALUES.
             10  FILLER REDEFINES MNU1-TREE-TBL.
               15  MNU1-TREE-ITM OCCURS 800 INDEXED MNU1-TREE-IDX.
                 20  MNU1-TREE-EXPAND       PIC X.
                   88  MNU1-TREE-EXPANDED   VALUE 'E'.
                   88  MNU1-TREE-COLLAPSED  VALUE LOW-VALUE.
                 20  MNU1-TREE-LEVEL        PIC 9(4) COMP-5.
                 20  MNU1-TREE-VAL          PIC X(28).
                 20  MNU1-TREE-EXTRA          PIC X(4).


       01  PQVEMNU1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  MNU1-WARNING                   PIC X(40) VALUE SPACE.
           05  MNU1-TREE                      PIC 9(4) VALUE ZERO.
      *
