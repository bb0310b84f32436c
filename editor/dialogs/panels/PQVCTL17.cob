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
      *:-            Panel Name: PQVCTL17    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2599           *
      *:-            RuntimeRev: 9           Fields...: 21             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVCTL17-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVCTL17-1-HEADER.
             10  PQVCTL17-CURRENT-PANELSET.
               15  PQVCTL17-PANEL-NAME        PIC X(8) VALUE 'PQVCTL17'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVCTL17-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVCTL17-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL17-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVCTL17-EVENT-INACTIVATED            VALUE 8901.
               88  PQVCTL17-EVENT-ACTIVATED              VALUE 8900.
               88  PQVCTL17-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVCTL17-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVCTL17-EVENT-PSHEET-OK              VALUE 8020.
               88  PQVCTL17-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PQVCTL17-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PQVCTL17-EVENT-PSHEET-HELP            VALUE 8023.
               88  PQVCTL17-DATA-FIELD                   VALUE 1.
               88  PQVCTL17-KEY-FIELD                    VALUE 2.
               88  PQVCTL17-TIPS                         VALUE 9.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVCTL17-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL17-ELEMENTS-H               VALUE 1012.
               88 CTL17-AUTO-IDS-H               VALUE 1013.
               88 CTL17-TOPBOT-H                 VALUE 1007.
               88 CTL17-1CLICK-H                 VALUE 1008.
               88 CTL17-2CLICK-H                 VALUE 1009.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVCTL17-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVCTL17-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVCTL17-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVCTL17-DO-CLOSE                     VALUE 2.
               88  PQVCTL17-DO-MINIMIZE                  VALUE 3.
               88  PQVCTL17-DO-MAXIMIZE                  VALUE 4.
               88  PQVCTL17-DO-RESTORE                   VALUE 5.
               88  PQVCTL17-DO-ACTIVATE                  VALUE 6.
               88  PQVCTL17-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVCTL17-ACTIVATED-PANELSET.
               15  PQVCTL17-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVCTL17-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVCTL17-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVCTL17-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 21.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVCTL17-ACTIVE-FIELD-DATA.
               15  PQVCTL17-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVCTL17-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVCTL17-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVCTL17-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVCTL17-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVCTL17-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVCTL17-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVCTL17-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVCTL17-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVCTL17-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVCTL17-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVCTL17-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVCTL17-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVCTL17-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVCTL17-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVCTL17-SIZE-POSITION.
      *                         : In Pixels
               15  PQVCTL17-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVCTL17-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVCTL17-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVCTL17-HEIGHT           PIC S9(9) COMP-5 VALUE 140.

           05  PQVCTL17-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PQVCTL17-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 3.
             10  PQVCTL17-PAGE-FLAGS PIC X(3) VALUE LOW-VALUES.
             10  FILLER REDEFINES PQVCTL17-PAGE-FLAGS.
               15  PQVCTL17-PAGE-FLAG OCCURS 3 INDEXED PQVCTL17-PF
                                              PIC X.
                 88  PQVCTL17-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PQVCTL17-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PQVCTL17-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVCTL17-ATTRIBUTE-TABLE PIC X(105) VALUE LOW-VALUES.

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
      *                         :      PQVCTL17-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVCTL17-ATTRIBUTE-TABLE.
               15  CTL17-SUNKEN-A.
                 20  CTL17-SUNKEN-P                   PIC X.
                 20  CTL17-SUNKEN-C                   PIC S9(4) COMP-5.
                 20  CTL17-SUNKEN-O                   PIC X.
                 20  CTL17-SUNKEN-M                   PIC X.
               15  CTL17-BORDER-A.
                 20  CTL17-BORDER-P                   PIC X.
                 20  CTL17-BORDER-C                   PIC S9(4) COMP-5.
                 20  CTL17-BORDER-O                   PIC X.
                 20  CTL17-BORDER-M                   PIC X.
               15  CTL17-NAME-A.
                 20  CTL17-NAME-P                     PIC X.
                 20  CTL17-NAME-C                     PIC S9(4) COMP-5.
                 20  CTL17-NAME-O                     PIC X.
                 20  CTL17-NAME-M                     PIC X.
               15  CTL17-LINES-A.
                 20  CTL17-LINES-P                    PIC X.
                 20  CTL17-LINES-C                    PIC S9(4) COMP-5.
                 20  CTL17-LINES-O                    PIC X.
                 20  CTL17-LINES-M                    PIC X.
               15  CTL17-ROOT-LINES-A.
                 20  CTL17-ROOT-LINES-P               PIC X.
                 20  CTL17-ROOT-LINES-C               PIC S9(4) COMP-5.
                 20  CTL17-ROOT-LINES-O               PIC X.
                 20  CTL17-ROOT-LINES-M               PIC X.
               15  CTL17-BUTTONS-A.
                 20  CTL17-BUTTONS-P                  PIC X.
                 20  CTL17-BUTTONS-C                  PIC S9(4) COMP-5.
                 20  CTL17-BUTTONS-O                  PIC X.
                 20  CTL17-BUTTONS-M                  PIC X.
               15  CTL17-TOPBOT-A.
                 20  CTL17-TOPBOT-P                   PIC X.
                 20  CTL17-TOPBOT-C                   PIC S9(4) COMP-5.
                 20  CTL17-TOPBOT-O                   PIC X.
                 20  CTL17-TOPBOT-M                   PIC X.
               15  CTL17-1CLICK-A.
                 20  CTL17-1CLICK-P                   PIC X.
                 20  CTL17-1CLICK-C                   PIC S9(4) COMP-5.
                 20  CTL17-1CLICK-O                   PIC X.
                 20  CTL17-1CLICK-M                   PIC X.
               15  CTL17-2CLICK-A.
                 20  CTL17-2CLICK-P                   PIC X.
                 20  CTL17-2CLICK-C                   PIC S9(4) COMP-5.
                 20  CTL17-2CLICK-O                   PIC X.
                 20  CTL17-2CLICK-M                   PIC X.
               15  CTL17-DATA-LENGTH-A.
                 20  CTL17-DATA-LENGTH-P              PIC X.
                 20  CTL17-DATA-LENGTH-C              PIC S9(4) COMP-5.
                 20  CTL17-DATA-LENGTH-O              PIC X.
                 20  CTL17-DATA-LENGTH-M              PIC X.
               15  CTL17-KEY-LENGTH-A.
                 20  CTL17-KEY-LENGTH-P               PIC X.
                 20  CTL17-KEY-LENGTH-C               PIC S9(4) COMP-5.
                 20  CTL17-KEY-LENGTH-O               PIC X.
                 20  CTL17-KEY-LENGTH-M               PIC X.
               15  CTL17-ELEMENTS-A.
                 20  CTL17-ELEMENTS-P                 PIC X.
                 20  CTL17-ELEMENTS-C                 PIC S9(4) COMP-5.
                 20  CTL17-ELEMENTS-O                 PIC X.
                 20  CTL17-ELEMENTS-M                 PIC X.
               15  CTL17-AUTO-IDS-A.
                 20  CTL17-AUTO-IDS-P                 PIC X.
                 20  CTL17-AUTO-IDS-C                 PIC S9(4) COMP-5.
                 20  CTL17-AUTO-IDS-O                 PIC X.
                 20  CTL17-AUTO-IDS-M                 PIC X.
               15  CTL17-TABSTOP-A.
                 20  CTL17-TABSTOP-P                  PIC X.
                 20  CTL17-TABSTOP-C                  PIC S9(4) COMP-5.
                 20  CTL17-TABSTOP-O                  PIC X.
                 20  CTL17-TABSTOP-M                  PIC X.
               15  CTL17-OUTPUT-ONLY-A.
                 20  CTL17-OUTPUT-ONLY-P              PIC X.
                 20  CTL17-OUTPUT-ONLY-C              PIC S9(4) COMP-5.
                 20  CTL17-OUTPUT-ONLY-O              PIC X.
                 20  CTL17-OUTPUT-ONLY-M              PIC X.
               15  CTL17-SHOW-SELECTION-A.
                 20  CTL17-SHOW-SELECTION-P           PIC X.
                 20  CTL17-SHOW-SELECTION-C           PIC S9(4) COMP-5.
                 20  CTL17-SHOW-SELECTION-O           PIC X.
                 20  CTL17-SHOW-SELECTION-M           PIC X.
               15  CTL17-EDIT-LABELS-A.
                 20  CTL17-EDIT-LABELS-P              PIC X.
                 20  CTL17-EDIT-LABELS-C              PIC S9(4) COMP-5.
                 20  CTL17-EDIT-LABELS-O              PIC X.
                 20  CTL17-EDIT-LABELS-M              PIC X.
               15  CTL17-LEAVING-A.
                 20  CTL17-LEAVING-P                  PIC X.
                 20  CTL17-LEAVING-C                  PIC S9(4) COMP-5.
                 20  CTL17-LEAVING-O                  PIC X.
                 20  CTL17-LEAVING-M                  PIC X.
               15  CTL17-SELECTION-A.
                 20  CTL17-SELECTION-P                PIC X.
                 20  CTL17-SELECTION-C                PIC S9(4) COMP-5.
                 20  CTL17-SELECTION-O                PIC X.
                 20  CTL17-SELECTION-M                PIC X.
               15  CTL17-LEAVING-CHANGED-A.
                 20  CTL17-LEAVING-CHANGED-P          PIC X.
                 20  CTL17-LEAVING-CHANGED-C          PIC S9(4) COMP-5.
                 20  CTL17-LEAVING-CHANGED-O          PIC X.
                 20  CTL17-LEAVING-CHANGED-M          PIC X.
               15  CTL17-ENTERING-A.
                 20  CTL17-ENTERING-P                 PIC X.
                 20  CTL17-ENTERING-C                 PIC S9(4) COMP-5.
                 20  CTL17-ENTERING-O                 PIC X.
                 20  CTL17-ENTERING-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVCTL17-ATTRIBUTE-TABLE.
               15  PQVCTL17-ATTRIBUTE-BLOCK
                                       OCCURS 21 INDEXED PQVCTL17-IDX.
                 20  PQVCTL17-FIELD-PAINT             PIC X.
                 20  PQVCTL17-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVCTL17-FIELD-OPTION            PIC X.
                 20  PQVCTL17-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVCTL17-MENU-SWITCHES VALUE SPACE.
               15  PQVCTL17-DIS-TIPS                  PIC X.
                 88  PQVCTL17-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVCTL17-TIPS-ENABLED            VALUE ' '.
                 88  PQVCTL17-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVCTL17-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Treeview Properties'.
               15  M--DATA-FIELD                     PIC X(19) VALUE
              'Field properties...'.
               15  M--KEY-FIELD                      PIC X(19) VALUE
              'Field properties...'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL17-BORDER                   PIC X(12) VALUE
              'Has a border'.
               15  C--CTL17-SUNKEN                   PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL17-LINES                    PIC X(14) VALUE
              'Tree has lines'.
               15  C--CTL17-ROOT-LINES               PIC X(28) VALUE
              'Tree has lines at root level'.
               15  C--CTL17-BUTTONS                  PIC X(16) VALUE
              'Has (+/-) button'.
               15  C--CTL-0010                       PIC X(19) VALUE
              'Treeview definition'.
               15  C--CTL-0011                       PIC X(30) VALUE
              'Number of elements in treeview'.
               15  C--CTL-0013                       PIC X(7) VALUE
              'Lengths'.
               15  C--CTL-0014                       PIC X(21) VALUE
              'Data to be displayed:'.
               15  C--CTL-0016                       PIC X(19) VALUE
              'Field properties...'.
               15  C--CTL-0017                       PIC X(19) VALUE
              'Invisible key data:'.
               15  C--CTL-0019                       PIC X(19) VALUE
              'Field properties...'.
               15  C--CTL-0020                       PIC X(9) VALUE
              'Event IDs'.
               15  C--CTL17-AUTO-IDS                 PIC X(44) VALUE
              'Assign event IDs automatically (recommended)'.
               15  C--CTL-0022                       PIC X(21) VALUE
              'treeview-TOPBOT event'.
               15  C--CTL-0024                       PIC X(21) VALUE
              'treeview-1CLICK event'.
               15  C--CTL-0026                       PIC X(22) VALUE
              'treeview-2CLICK event '.
               15  C--CTL-0028                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL17-TABSTOP                  PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL17-SHOW-SELECTION           PIC X(43) VALUE
              'Selection persists when control loses focus'.
               15  C--CTL17-OUTPUT-ONLY              PIC X(11) VALUE
              'Output only'.
               15  C--CTL17-EDIT-LABELS              PIC X(32) VALUE
              'Item text can be edited in-place'.
               15  C--CTL-0033                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0034                       PIC X(22) VALUE
              'Return to program when'.
               15  C--CTL17-LEAVING                  PIC X(16) VALUE
              'Leaving (always)'.
               15  C--CTL17-LEAVING-CHANGED          PIC X(30) VALUE
              'Leaving (if selection changed)'.
               15  C--CTL17-SELECTION                PIC X(27) VALUE
              'Each time selection changes'.
               15  C--CTL17-ENTERING                 PIC X(14) VALUE
              'Entering field'.
               15  P--PAGE-01                        PIC X(7) VALUE
              'General'.
               15  P--PAGE-02                        PIC X(17) VALUE
              'Treeview elements'.
               15  P--PAGE-03                        PIC X(17) VALUE
              'Treeview behavior'.
               15  T--TIPS                           PIC X(59) VALUE
              'Edit the Status Bar Prompt / Bubble help for this Tree' &
              'view.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVCTL17-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVCTL17-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVCTL17-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVCTL17-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVCTL17-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVCTL17-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVCTL17-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFFF0A0000C405000005002A0400000100000038000000892404' &
            X'00001E010000AE0381B303821C0122C232010000380100003E0100' &
            X'005001000034020000B2020000C4020000C4020000D6020000D6'.
           05  FILLER                                PIC X(80) VALUE
            X'020000F00A0000FC0A0000B40A0000FC0A0000FD0A0000FD0A0000' &
            X'FD0A2E810103813B038B0100030026001500010003078145038145' &
            X'0B81F303818C1781032F87FD0A00000100010383130014038313'.
           05  FILLER                                PIC X(80) VALUE
            X'0027038313003A038302003C038316005203811007816203830C00' &
            X'6E03830C007A038311008B03830E009903831C00B503831000C503' &
            X'831300D803811E0781F603830700FD038115078B120100001300'.
           05  FILLER                                PIC X(80) VALUE
            X'250100001307973801000013004B0100000900540100002C008001' &
            X'000015078595010000150785AA0100001607C1C00100001000D001' &
            X'00000E00DE0100002B00090200000B0014020000200034020000'.
           05  FILLER                                PIC X(80) VALUE
            X'02003602000016004C02000010005C0200001E007A0200001B0095' &
            X'0200000E7F91A30200000700AA0200001100BB020000110D89CC02' &
            X'00003B000A00010F81040381020381EA03811C0384070001500F'.
           05  FILLER                                PIC X(80) VALUE
            X'830700010F810A03810E038140038108058201500F830100010581' &
            X'03038314000303814C03810C03816403810C0384880081500D8541' &
            X'000A00010F81040381220381EA0381480384070001500F830200'.
           05  FILLER                                PIC X(80) VALUE
            X'01058102038301000203810A03812C03818C03810A038403000150' &
            X'0D854100020001058101038301000103810A03813703818C03810A' &
            X'0384030001500D854100020001058117038301000403810A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'4203818C03810A0384030001500D85410002000105811803830100' &
            X'0503810A03814D03818C03810A0384030001500D85410002000105' &
            X'8119038301000603810A03815803818C03810A0384030001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8541000A00020F81040381020381EA0381400384070001500F8307' &
            X'00020F810A03810E038178038108058201500F8301000205812D03' &
            X'8303000C03818403810C03811803810C0384820081500B878000'.
           05  FILLER                                PIC X(80) VALUE
            X'00010700020F818403811C038128038108058201500F830700020F' &
            X'810A038128038150038108058201500F8301000205812603830300' &
            X'0A03818403812603811803810C0384820081580E84010800020D'.
           05  FILLER                                PIC X(80) VALUE
            X'830100A203812503814603810E058201500F830700020F810A0381' &
            X'36038150038108058201500F83010002058129038304000B038184' &
            X'03813403811803810C0384820081580E84010800020D830200A2'.
           05  FILLER                                PIC X(80) VALUE
            X'03813303814603810E058201500F830A00020F81040381460381EA' &
            X'0381420384070001500F83020002058130038301000D03810A0381' &
            X'500381C803810A0384030001500B87800041000700020F810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'815E03815A038108058201500F8301000205811A03830400070381' &
            X'6803815C03811E03810C0384820081500B87400000010700020F81' &
            X'0A03816C03815A038108058201500F8301000205811E03830400'.
           05  FILLER                                PIC X(80) VALUE
            X'0803816803816A03811E03810C0384820081500B87400000010700' &
            X'020F810A03817A03815A038108058201500F830100020581220383' &
            X'04000903816803817803811E03810C0384820081500B87400000'.
           05  FILLER                                PIC X(80) VALUE
            X'010A00030F81040381020381EA0381380384070001500F83020003' &
            X'058131038301000E03810A03810C0381B403810A0384030001500D' &
            X'854100020003058133038301001003810A0381170381B403810A'.
           05  FILLER                                PIC X(80) VALUE
            X'0384030001500D854100020003058132038301000F03810A038122' &
            X'0381B403810A0384030001500D8541000200030581340383010011' &
            X'03810A03812D0381B403810A0384030001500D8541000800030D'.
           05  FILLER                                PIC X(80) VALUE
            X'830300CE03810C03811803810E058201500F830A00030F81040381' &
            X'3E0381EA0381380384070001500F83020003058135038301001203' &
            X'810A0381480381B403810A0384030001500D8541000200030581'.
           05  FILLER                                PIC X(80) VALUE
            X'37038301001403810A0381530381B403810A0384030001500D8541' &
            X'00020003058136038301001303810A03815E0381B403810A038403' &
            X'0001500D854100020003058138038301001503810A0381690381'.
           05  FILLER                                PIC X(36) VALUE
            X'B403810A0384030001500D85410038310111833831021183383109' &
            X'0D821D010E83200000'.

      *                          : Unused but still required in call.  *
       01  PQVCTL17-3.
           05  FILLER                         PIC X.


       01  PQVCTL17-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL17-SUNKEN                   PIC 9 VALUE 0.
               88 CTL17-SUNKEN-ON  VALUE 1.
               88 CTL17-SUNKEN-OFF VALUE 0.

           05  CTL17-BORDER                   PIC 9 VALUE 0.
               88 CTL17-BORDER-ON  VALUE 1.
               88 CTL17-BORDER-OFF VALUE 0.
           05  CTL17-NAME                     PIC X(20) VALUE SPACE.

           05  CTL17-LINES                    PIC 9 VALUE 0.
               88 CTL17-LINES-ON  VALUE 1.
               88 CTL17-LINES-OFF VALUE 0.

           05  CTL17-ROOT-LINES               PIC 9 VALUE 0.
               88 CTL17-ROOT-LINES-ON  VALUE 1.
               88 CTL17-ROOT-LINES-OFF VALUE 0.

           05  CTL17-BUTTONS                  PIC 9 VALUE 0.
               88 CTL17-BUTTONS-ON  VALUE 1.
               88 CTL17-BUTTONS-OFF VALUE 0.
           05  CTL17-TOPBOT                   PIC 9(4) VALUE ZERO.
           05  CTL17-1CLICK                   PIC 9(4) VALUE ZERO.
           05  CTL17-2CLICK                   PIC 9(4) VALUE ZERO.
           05  CTL17-DATA-LENGTH              PIC 9(3) VALUE ZERO.
           05  CTL17-KEY-LENGTH               PIC 9(4) VALUE ZERO.
           05  CTL17-ELEMENTS                 PIC 9(3) VALUE ZERO.

           05  CTL17-AUTO-IDS                 PIC 9 VALUE 0.
               88 CTL17-AUTO-IDS-ON  VALUE 1.
               88 CTL17-AUTO-IDS-OFF VALUE 0.

           05  CTL17-TABSTOP                  PIC 9 VALUE 0.
               88 CTL17-TABSTOP-ON  VALUE 1.
               88 CTL17-TABSTOP-OFF VALUE 0.

           05  CTL17-OUTPUT-ONLY              PIC 9 VALUE 0.
               88 CTL17-OUTPUT-ONLY-ON  VALUE 1.
               88 CTL17-OUTPUT-ONLY-OFF VALUE 0.

           05  CTL17-SHOW-SELECTION           PIC 9 VALUE 0.
               88 CTL17-SHOW-SELECTION-ON  VALUE 1.
               88 CTL17-SHOW-SELECTION-OFF VALUE 0.

           05  CTL17-EDIT-LABELS              PIC 9 VALUE 0.
               88 CTL17-EDIT-LABELS-ON  VALUE 1.
               88 CTL17-EDIT-LABELS-OFF VALUE 0.

           05  CTL17-LEAVING                  PIC 9 VALUE 0.
               88 CTL17-LEAVING-ON  VALUE 1.
               88 CTL17-LEAVING-OFF VALUE 0.

           05  CTL17-SELECTION                PIC 9 VALUE 0.
               88 CTL17-SELECTION-ON  VALUE 1.
               88 CTL17-SELECTION-OFF VALUE 0.

           05  CTL17-LEAVING-CHANGED          PIC 9 VALUE 0.
               88 CTL17-LEAVING-CHANGED-ON  VALUE 1.
               88 CTL17-LEAVING-CHANGED-OFF VALUE 0.

           05  CTL17-ENTERING                 PIC 9 VALUE 0.
               88 CTL17-ENTERING-ON  VALUE 1.
               88 CTL17-ENTERING-OFF VALUE 0.
      *
