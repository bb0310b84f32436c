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
      *:-            Panel Name: PQVECTL2    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2777           *
      *:-            RuntimeRev: 9           Fields...: 21             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL2-1-HEADER.
             10  PQVECTL2-CURRENT-PANELSET.
               15  PQVECTL2-PANEL-NAME        PIC X(8) VALUE 'PQVECTL2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL2-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL2-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL2-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL2-TIPS                         VALUE 8.
               88  PQVECTL2-OK                           VALUE 2.
               88  PQVECTL2-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL2-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL2-MULTILINE-H               VALUE 1019.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL2-DO-CLOSE                     VALUE 2.
               88  PQVECTL2-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL2-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL2-DO-RESTORE                   VALUE 5.
               88  PQVECTL2-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL2-ACTIVATED-PANELSET.
               15  PQVECTL2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 21.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL2-ACTIVE-FIELD-DATA.
               15  PQVECTL2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL2-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL2-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL2-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL2-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL2-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL2-WIDTH            PIC S9(9) COMP-5 VALUE 242.
               15  PQVECTL2-HEIGHT           PIC S9(9) COMP-5 VALUE 313.

           05  PQVECTL2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL2-ATTRIBUTE-TABLE PIC X(105) VALUE LOW-VALUES.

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
      *                         :      PQVECTL2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL2-ATTRIBUTE-TABLE.
               15  CTL2-THREE-STATE-A.
                 20  CTL2-THREE-STATE-P               PIC X.
                 20  CTL2-THREE-STATE-C               PIC S9(4) COMP-5.
                 20  CTL2-THREE-STATE-O               PIC X.
                 20  CTL2-THREE-STATE-M               PIC X.
               15  CTL2-STANDARD-A.
                 20  CTL2-STANDARD-P                  PIC X.
                 20  CTL2-STANDARD-C                  PIC S9(4) COMP-5.
                 20  CTL2-STANDARD-O                  PIC X.
                 20  CTL2-STANDARD-M                  PIC X.
               15  CTL2-LABEL-A.
                 20  CTL2-LABEL-P                     PIC X.
                 20  CTL2-LABEL-C                     PIC S9(4) COMP-5.
                 20  CTL2-LABEL-O                     PIC X.
                 20  CTL2-LABEL-M                     PIC X.
               15  CTL2-ON-LEFT-A.
                 20  CTL2-ON-LEFT-P                   PIC X.
                 20  CTL2-ON-LEFT-C                   PIC S9(4) COMP-5.
                 20  CTL2-ON-LEFT-O                   PIC X.
                 20  CTL2-ON-LEFT-M                   PIC X.
               15  CTL2-ON-RIGHT-A.
                 20  CTL2-ON-RIGHT-P                  PIC X.
                 20  CTL2-ON-RIGHT-C                  PIC S9(4) COMP-5.
                 20  CTL2-ON-RIGHT-O                  PIC X.
                 20  CTL2-ON-RIGHT-M                  PIC X.
               15  CTL2-NAME-A.
                 20  CTL2-NAME-P                      PIC X.
                 20  CTL2-NAME-C                      PIC S9(4) COMP-5.
                 20  CTL2-NAME-O                      PIC X.
                 20  CTL2-NAME-M                      PIC X.
               15  CTL2-TOP-A.
                 20  CTL2-TOP-P                       PIC X.
                 20  CTL2-TOP-C                       PIC S9(4) COMP-5.
                 20  CTL2-TOP-O                       PIC X.
                 20  CTL2-TOP-M                       PIC X.
               15  CTL2-VCENTER-A.
                 20  CTL2-VCENTER-P                   PIC X.
                 20  CTL2-VCENTER-C                   PIC S9(4) COMP-5.
                 20  CTL2-VCENTER-O                   PIC X.
                 20  CTL2-VCENTER-M                   PIC X.
               15  CTL2-BOTTOM-A.
                 20  CTL2-BOTTOM-P                    PIC X.
                 20  CTL2-BOTTOM-C                    PIC S9(4) COMP-5.
                 20  CTL2-BOTTOM-O                    PIC X.
                 20  CTL2-BOTTOM-M                    PIC X.
               15  CTL2-LEFT-A.
                 20  CTL2-LEFT-P                      PIC X.
                 20  CTL2-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL2-LEFT-O                      PIC X.
                 20  CTL2-LEFT-M                      PIC X.
               15  CTL2-CENTER-A.
                 20  CTL2-CENTER-P                    PIC X.
                 20  CTL2-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL2-CENTER-O                    PIC X.
                 20  CTL2-CENTER-M                    PIC X.
               15  CTL2-RIGHT-A.
                 20  CTL2-RIGHT-P                     PIC X.
                 20  CTL2-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL2-RIGHT-O                     PIC X.
                 20  CTL2-RIGHT-M                     PIC X.
               15  CTL2-CHANGED-A.
                 20  CTL2-CHANGED-P                   PIC X.
                 20  CTL2-CHANGED-C                   PIC S9(4) COMP-5.
                 20  CTL2-CHANGED-O                   PIC X.
                 20  CTL2-CHANGED-M                   PIC X.
               15  CTL2-TABSTOP-A.
                 20  CTL2-TABSTOP-P                   PIC X.
                 20  CTL2-TABSTOP-C                   PIC S9(4) COMP-5.
                 20  CTL2-TABSTOP-O                   PIC X.
                 20  CTL2-TABSTOP-M                   PIC X.
               15  CTL2-SUNKEN-A.
                 20  CTL2-SUNKEN-P                    PIC X.
                 20  CTL2-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL2-SUNKEN-O                    PIC X.
                 20  CTL2-SUNKEN-M                    PIC X.
               15  CTL2-BORDER-A.
                 20  CTL2-BORDER-P                    PIC X.
                 20  CTL2-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL2-BORDER-O                    PIC X.
                 20  CTL2-BORDER-M                    PIC X.
               15  CTL2-FLAT-A.
                 20  CTL2-FLAT-P                      PIC X.
                 20  CTL2-FLAT-C                      PIC S9(4) COMP-5.
                 20  CTL2-FLAT-O                      PIC X.
                 20  CTL2-FLAT-M                      PIC X.
               15  CTL2-PUSHLIKE-A.
                 20  CTL2-PUSHLIKE-P                  PIC X.
                 20  CTL2-PUSHLIKE-C                  PIC S9(4) COMP-5.
                 20  CTL2-PUSHLIKE-O                  PIC X.
                 20  CTL2-PUSHLIKE-M                  PIC X.
               15  CTL2-MULTILINE-A.
                 20  CTL2-MULTILINE-P                 PIC X.
                 20  CTL2-MULTILINE-C                 PIC S9(4) COMP-5.
                 20  CTL2-MULTILINE-O                 PIC X.
                 20  CTL2-MULTILINE-M                 PIC X.
               15  CTL2-LABEL-LINES-A.
                 20  CTL2-LABEL-LINES-P               PIC X.
                 20  CTL2-LABEL-LINES-C               PIC S9(4) COMP-5.
                 20  CTL2-LABEL-LINES-O               PIC X.
                 20  CTL2-LABEL-LINES-M               PIC X.
               15  CTL2-EXITED-A.
                 20  CTL2-EXITED-P                    PIC X.
                 20  CTL2-EXITED-C                    PIC S9(4) COMP-5.
                 20  CTL2-EXITED-O                    PIC X.
                 20  CTL2-EXITED-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL2-ATTRIBUTE-TABLE.
               15  PQVECTL2-ATTRIBUTE-BLOCK
                                       OCCURS 21 INDEXED PQVECTL2-IDX.
                 20  PQVECTL2-FIELD-PAINT             PIC X.
                 20  PQVECTL2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL2-FIELD-OPTION            PIC X.
                 20  PQVECTL2-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL2-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL2-DIS-TIPS                  PIC X.
                 88  PQVECTL2-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL2-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL2-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVECTL2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(19) VALUE
              'Checkbox Properties'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(15) VALUE
              'Checkbox states'.
               15  C--CTL2-STANDARD                  PIC X(17) VALUE
              'On/Off (Standard)'.
               15  C--CTL2-THREE-STATE               PIC X(20) VALUE
              'On/Off/Indeterminate'.
               15  C--CTL-0004                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0005                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0007                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0008                       PIC X(5) VALUE
              'Label'.
               15  C--CTL-0011                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL2-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL2-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL2-FLAT                      PIC X(4) VALUE
              'Flat'.
               15  C--CTL2-PUSHLIKE                  PIC X(23) VALUE
              'Looks like a pushbutton'.
               15  C--CTL2-MULTILINE                 PIC X(14) VALUE
              'Multiline text'.
               15  C--CTL-0017                       PIC X(27) VALUE
              'Position label horizontally'.
               15  C--CTL2-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL2-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL2-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0021                       PIC X(25) VALUE
              'Position label vertically'.
               15  C--CTL2-TOP                       PIC X(3) VALUE
              'Top'.
               15  C--CTL2-VCENTER                   PIC X(6) VALUE
              'Center'.
               15  C--CTL2-BOTTOM                    PIC X(6) VALUE
              'Bottom'.
               15  C--CTL-0025                       PIC X(15) VALUE
              'Button position'.
               15  C--CTL2-ON-LEFT                   PIC X(27) VALUE
              'Checkbox on left (standard)'.
               15  C--CTL2-ON-RIGHT                  PIC X(17) VALUE
              'Checkbox on right'.
               15  C--CTL-0028                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL2-TABSTOP                   PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL2-CHANGED                   PIC X(28) VALUE
              'Return to program if changed'.
               15  C--CTL2-EXITED                    PIC X(29) VALUE
              'Return to program when exited'.
               15  C--CTL-0032                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0033                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0034                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL2-THREE-STATE               PIC X(77) VALUE
              'Checkbox may be Checked, Unchecked, or Grayed and Chec' &
              'k - not user changable.'.
               15  H--CTL2-NAME                      PIC X(70) VALUE
              'The words -Off and -On are appended to this name to fo' &
              'rm 88 conditions'.
               15  H--CTL2-CHANGED                   PIC X(62) VALUE
              'Immediatley return to your program when checkbutton is' &
              ' changed'.
               15  H--CTL2-PUSHLIKE                  PIC X(76) VALUE
              'Causes this Checkbox to appear as a Button that stays ' &
              'depressed when checked'.
               15  H--CTL2-EXITED                    PIC X(81) VALUE
              'Notifies your program when the user tabs thru this fie' &
              'ld, changed or not changed.'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Attention:'.
               15  T--TIPS                           PIC X(59) VALUE
              'Edit the Status Bar Prompt / Bubble help for this Chec' &
              'kbox.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFF4090000380500000200A804000001000000F800000089A204' &
            X'000019010000AE0381AE0382170122C23201000032010000380100' &
            X'004A0100001602000094020000940200009A020000AC020000AC'.
           05  FILLER                                PIC X(80) VALUE
            X'020000F2090000F2090000B6090000F2090000F2090000F2090000' &
            X'F2092E8101038151038101038322001503810303810103813F0381' &
            X'3F088408C800F2038239011681032F8101038313001403830200'.
           05  FILLER                                PIC X(80) VALUE
            X'160383020018038306001E03830F002D038311003E038314005203' &
            X'8316006803811007817803830C00840381050D818903830A009303' &
            X'830C009F03831100B003830400B403831700CB03830E00D90383'.
           05  FILLER                                PIC X(80) VALUE
            X'1B00F403E70C00000100000600060100000D001301000019002C01' &
            X'000003002F01000006003501000006003B0100000F004A0100001B' &
            X'00650100001100760100001000860100000E00940100001C00B0'.
           05  FILLER                                PIC X(80) VALUE
            X'0100001D00CD0100000200CF0100000200D10100000600D7010000' &
            X'4D1985240200004625856A0200003E1985A80200004C0D91F40200' &
            X'005100450300000A004F0300003B0D810A1181060381040381E6'.
           05  FILLER                                PIC X(80) VALUE
            X'03811C0384070001500F8104078102038301000203810C03811003' &
            X'816403810A0384090003500D834100040781010383010001038178' &
            X'03811003816E03810A0384090001500D8341000A118106038124'.
           05  FILLER                                PIC X(80) VALUE
            X'0381E603811C0384070001500F810711810C038130038140038108' &
            X'058201500F810107816903831E000603814E03812E03819603810C' &
            X'0384880081500D8341000A1181060381440381E60381A6038407'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500F810711810C038150038118038108058201500F81010781' &
            X'03038364000303812603814E0381BE03810C0384800081500D8341' &
            X'0003078194038364001403812603814E0381BE03811803844410'.
           05  FILLER                                PIC X(80) VALUE
            X'A1500D8341000A11810C03816A0381680381420384070001500F81' &
            X'02078190038301001003811003817403816003810A038403000150' &
            X'0D8341000207818F038301000F03811003817F03816003810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'84030001500D83410002078191038301001103811003818A038160' &
            X'03810A0384030001500D8341000207819203830100120381100381' &
            X'9503816003810A0384030001500D834100020781930383010013'.
           05  FILLER                                PIC X(80) VALUE
            X'0381100381A003816003810A0384030001500B85800041000A1181' &
            X'7803816A03816E03812C0384070001500F810407818A038301000A' &
            X'03817C03817403816403810A0384090003500D8341000407818B'.
           05  FILLER                                PIC X(80) VALUE
            X'038301000B03817C03817F03816403810A0384090001500D834100' &
            X'0407818C038301000C03817C03818A03816403810A038409000150' &
            X'0D8341000A11817803819803816E03812C0384070001500F8104'.
           05  FILLER                                PIC X(80) VALUE
            X'078187038301000703817C0381A203816403810A0384090003500D' &
            X'83410004078188038301000803817C0381AD03816403810A038409' &
            X'0001500D83410004078189038301000903817C0381B803816403'.
           05  FILLER                                PIC X(80) VALUE
            X'810A0384090001500D8341000A11810C0381C60381DA03811E0384' &
            X'070001500F810407816703830100040381100381D203816803810A' &
            X'0384090003500D83410004078168038301000503817C0381D203'.
           05  FILLER                                PIC X(80) VALUE
            X'816403810A0384090001500D8341000A1181060381EE0381E60381' &
            X'300384070001500F810207818E038301000E03810C0381F8038178' &
            X'03810A0384030001500D8341000207818D038301000D03810C03'.
           05  FILLER                                PIC X(80) VALUE
            X'85030100009603810A0384030001500D834100020781F803830100' &
            X'1503810C03850E0100009603810A0384030001500D834100080F83' &
            X'0100C804840100001803810E058201500F81080F830200780385'.
           05  FILLER                                PIC X(56) VALUE
            X'240100003603810E0384010001500F81080F830300B60385240100' &
            X'003603810E058201500F833831080D871801000038310211833831' &
            X'0313'.

      *                          : Unused but still required in call.  *
       01  PQVECTL2-3.
           05  FILLER                         PIC X.


       01  PQVECTL2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------

           05  CTL2-THREE-STATE               PIC 9 VALUE 0.
               88 CTL2-THREE-STATE-ON  VALUE 1.
               88 CTL2-THREE-STATE-OFF VALUE 0.

           05  CTL2-STANDARD                  PIC 9 VALUE 0.
               88 CTL2-STANDARD-ON  VALUE 1.
               88 CTL2-STANDARD-OFF VALUE 0.
           05  CTL2-LABEL                     PIC X(100) VALUE SPACE.

           05  CTL2-ON-LEFT                   PIC 9 VALUE 0.
               88 CTL2-ON-LEFT-ON  VALUE 1.
               88 CTL2-ON-LEFT-OFF VALUE 0.

           05  CTL2-ON-RIGHT                  PIC 9 VALUE 0.
               88 CTL2-ON-RIGHT-ON  VALUE 1.
               88 CTL2-ON-RIGHT-OFF VALUE 0.
           05  CTL2-NAME                      PIC X(30) VALUE SPACE.

           05  CTL2-TOP                       PIC 9 VALUE 0.
               88 CTL2-TOP-ON  VALUE 1.
               88 CTL2-TOP-OFF VALUE 0.

           05  CTL2-VCENTER                   PIC 9 VALUE 0.
               88 CTL2-VCENTER-ON  VALUE 1.
               88 CTL2-VCENTER-OFF VALUE 0.

           05  CTL2-BOTTOM                    PIC 9 VALUE 0.
               88 CTL2-BOTTOM-ON  VALUE 1.
               88 CTL2-BOTTOM-OFF VALUE 0.

           05  CTL2-LEFT                      PIC 9 VALUE 0.
               88 CTL2-LEFT-ON  VALUE 1.
               88 CTL2-LEFT-OFF VALUE 0.

           05  CTL2-CENTER                    PIC 9 VALUE 0.
               88 CTL2-CENTER-ON  VALUE 1.
               88 CTL2-CENTER-OFF VALUE 0.

           05  CTL2-RIGHT                     PIC 9 VALUE 0.
               88 CTL2-RIGHT-ON  VALUE 1.
               88 CTL2-RIGHT-OFF VALUE 0.

           05  CTL2-CHANGED                   PIC 9 VALUE 0.
               88 CTL2-CHANGED-ON  VALUE 1.
               88 CTL2-CHANGED-OFF VALUE 0.

           05  CTL2-TABSTOP                   PIC 9 VALUE 0.
               88 CTL2-TABSTOP-ON  VALUE 1.
               88 CTL2-TABSTOP-OFF VALUE 0.

           05  CTL2-SUNKEN                    PIC 9 VALUE 0.
               88 CTL2-SUNKEN-ON  VALUE 1.
               88 CTL2-SUNKEN-OFF VALUE 0.

           05  CTL2-BORDER                    PIC 9 VALUE 0.
               88 CTL2-BORDER-ON  VALUE 1.
               88 CTL2-BORDER-OFF VALUE 0.

           05  CTL2-FLAT                      PIC 9 VALUE 0.
               88 CTL2-FLAT-ON  VALUE 1.
               88 CTL2-FLAT-OFF VALUE 0.

           05  CTL2-PUSHLIKE                  PIC 9 VALUE 0.
               88 CTL2-PUSHLIKE-ON  VALUE 1.
               88 CTL2-PUSHLIKE-OFF VALUE 0.

           05  CTL2-MULTILINE                 PIC 9 VALUE 0.
               88 CTL2-MULTILINE-ON  VALUE 1.
               88 CTL2-MULTILINE-OFF VALUE 0.
           05  CTL2-LABEL-LINES               PIC X(100) VALUE SPACE.

           05  CTL2-EXITED                    PIC 9 VALUE 0.
               88 CTL2-EXITED-ON  VALUE 1.
               88 CTL2-EXITED-OFF VALUE 0.
      *
