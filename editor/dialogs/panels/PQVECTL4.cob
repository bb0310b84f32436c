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
      *:-            Panel Name: PQVECTL4    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2597           *
      *:-            RuntimeRev: 9           Fields...: 19             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVECTL4-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVECTL4-1-HEADER.
             10  PQVECTL4-CURRENT-PANELSET.
               15  PQVECTL4-PANEL-NAME        PIC X(8) VALUE 'PQVECTL4'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVECTL4-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVECTL4-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL4-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVECTL4-EVENT-INACTIVATED            VALUE 8901.
               88  PQVECTL4-EVENT-ACTIVATED              VALUE 8900.
               88  PQVECTL4-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVECTL4-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVECTL4-TIPS                         VALUE 9.
               88  PQVECTL4-OK                           VALUE 2.
               88  PQVECTL4-CANCEL                       VALUE 3.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PQVECTL4-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 CTL4-MULTILINE-H               VALUE 1017.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVECTL4-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVECTL4-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVECTL4-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVECTL4-DO-CLOSE                     VALUE 2.
               88  PQVECTL4-DO-MINIMIZE                  VALUE 3.
               88  PQVECTL4-DO-MAXIMIZE                  VALUE 4.
               88  PQVECTL4-DO-RESTORE                   VALUE 5.
               88  PQVECTL4-DO-ACTIVATE                  VALUE 6.
               88  PQVECTL4-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVECTL4-ACTIVATED-PANELSET.
               15  PQVECTL4-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVECTL4-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVECTL4-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVECTL4-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 19.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVECTL4-ACTIVE-FIELD-DATA.
               15  PQVECTL4-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVECTL4-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVECTL4-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVECTL4-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVECTL4-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVECTL4-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVECTL4-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVECTL4-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVECTL4-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVECTL4-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVECTL4-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVECTL4-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVECTL4-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVECTL4-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVECTL4-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVECTL4-SIZE-POSITION.
      *                         : In Pixels
               15  PQVECTL4-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVECTL4-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVECTL4-WIDTH            PIC S9(9) COMP-5 VALUE 243.
               15  PQVECTL4-HEIGHT           PIC S9(9) COMP-5 VALUE 283.

           05  PQVECTL4-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVECTL4-ATTRIBUTE-TABLE PIC X(95) VALUE LOW-VALUES.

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
      *                         :      PQVECTL4-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVECTL4-ATTRIBUTE-TABLE.
               15  CTL4-LABEL-A.
                 20  CTL4-LABEL-P                     PIC X.
                 20  CTL4-LABEL-C                     PIC S9(4) COMP-5.
                 20  CTL4-LABEL-O                     PIC X.
                 20  CTL4-LABEL-M                     PIC X.
               15  CTL4-TABSTOP-A.
                 20  CTL4-TABSTOP-P                   PIC X.
                 20  CTL4-TABSTOP-C                   PIC S9(4) COMP-5.
                 20  CTL4-TABSTOP-O                   PIC X.
                 20  CTL4-TABSTOP-M                   PIC X.
               15  CTL4-ON-LEFT-A.
                 20  CTL4-ON-LEFT-P                   PIC X.
                 20  CTL4-ON-LEFT-C                   PIC S9(4) COMP-5.
                 20  CTL4-ON-LEFT-O                   PIC X.
                 20  CTL4-ON-LEFT-M                   PIC X.
               15  CTL4-ON-RIGHT-A.
                 20  CTL4-ON-RIGHT-P                  PIC X.
                 20  CTL4-ON-RIGHT-C                  PIC S9(4) COMP-5.
                 20  CTL4-ON-RIGHT-O                  PIC X.
                 20  CTL4-ON-RIGHT-M                  PIC X.
               15  CTL4-LEFT-A.
                 20  CTL4-LEFT-P                      PIC X.
                 20  CTL4-LEFT-C                      PIC S9(4) COMP-5.
                 20  CTL4-LEFT-O                      PIC X.
                 20  CTL4-LEFT-M                      PIC X.
               15  CTL4-CENTER-A.
                 20  CTL4-CENTER-P                    PIC X.
                 20  CTL4-CENTER-C                    PIC S9(4) COMP-5.
                 20  CTL4-CENTER-O                    PIC X.
                 20  CTL4-CENTER-M                    PIC X.
               15  CTL4-RIGHT-A.
                 20  CTL4-RIGHT-P                     PIC X.
                 20  CTL4-RIGHT-C                     PIC S9(4) COMP-5.
                 20  CTL4-RIGHT-O                     PIC X.
                 20  CTL4-RIGHT-M                     PIC X.
               15  CTL4-TOP-A.
                 20  CTL4-TOP-P                       PIC X.
                 20  CTL4-TOP-C                       PIC S9(4) COMP-5.
                 20  CTL4-TOP-O                       PIC X.
                 20  CTL4-TOP-M                       PIC X.
               15  CTL4-VCENTER-A.
                 20  CTL4-VCENTER-P                   PIC X.
                 20  CTL4-VCENTER-C                   PIC S9(4) COMP-5.
                 20  CTL4-VCENTER-O                   PIC X.
                 20  CTL4-VCENTER-M                   PIC X.
               15  CTL4-BOTTOM-A.
                 20  CTL4-BOTTOM-P                    PIC X.
                 20  CTL4-BOTTOM-C                    PIC S9(4) COMP-5.
                 20  CTL4-BOTTOM-O                    PIC X.
                 20  CTL4-BOTTOM-M                    PIC X.
               15  CTL4-CHANGED-A.
                 20  CTL4-CHANGED-P                   PIC X.
                 20  CTL4-CHANGED-C                   PIC S9(4) COMP-5.
                 20  CTL4-CHANGED-O                   PIC X.
                 20  CTL4-CHANGED-M                   PIC X.
               15  CTL4-NAME-A.
                 20  CTL4-NAME-P                      PIC X.
                 20  CTL4-NAME-C                      PIC S9(4) COMP-5.
                 20  CTL4-NAME-O                      PIC X.
                 20  CTL4-NAME-M                      PIC X.
               15  CTL4-SUNKEN-A.
                 20  CTL4-SUNKEN-P                    PIC X.
                 20  CTL4-SUNKEN-C                    PIC S9(4) COMP-5.
                 20  CTL4-SUNKEN-O                    PIC X.
                 20  CTL4-SUNKEN-M                    PIC X.
               15  CTL4-BORDER-A.
                 20  CTL4-BORDER-P                    PIC X.
                 20  CTL4-BORDER-C                    PIC S9(4) COMP-5.
                 20  CTL4-BORDER-O                    PIC X.
                 20  CTL4-BORDER-M                    PIC X.
               15  CTL4-FLAT-A.
                 20  CTL4-FLAT-P                      PIC X.
                 20  CTL4-FLAT-C                      PIC S9(4) COMP-5.
                 20  CTL4-FLAT-O                      PIC X.
                 20  CTL4-FLAT-M                      PIC X.
               15  CTL4-PUSHLIKE-A.
                 20  CTL4-PUSHLIKE-P                  PIC X.
                 20  CTL4-PUSHLIKE-C                  PIC S9(4) COMP-5.
                 20  CTL4-PUSHLIKE-O                  PIC X.
                 20  CTL4-PUSHLIKE-M                  PIC X.
               15  CTL4-MULTILINE-A.
                 20  CTL4-MULTILINE-P                 PIC X.
                 20  CTL4-MULTILINE-C                 PIC S9(4) COMP-5.
                 20  CTL4-MULTILINE-O                 PIC X.
                 20  CTL4-MULTILINE-M                 PIC X.
               15  CTL4-LABEL-LINES-A.
                 20  CTL4-LABEL-LINES-P               PIC X.
                 20  CTL4-LABEL-LINES-C               PIC S9(4) COMP-5.
                 20  CTL4-LABEL-LINES-O               PIC X.
                 20  CTL4-LABEL-LINES-M               PIC X.
               15  CTL4-EXITED-A.
                 20  CTL4-EXITED-P                    PIC X.
                 20  CTL4-EXITED-C                    PIC S9(4) COMP-5.
                 20  CTL4-EXITED-O                    PIC X.
                 20  CTL4-EXITED-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVECTL4-ATTRIBUTE-TABLE.
               15  PQVECTL4-ATTRIBUTE-BLOCK
                                       OCCURS 19 INDEXED PQVECTL4-IDX.
                 20  PQVECTL4-FIELD-PAINT             PIC X.
                 20  PQVECTL4-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVECTL4-FIELD-OPTION            PIC X.
                 20  PQVECTL4-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PQVECTL4-MENU-SWITCHES VALUE SPACE.
               15  PQVECTL4-DIS-TIPS                  PIC X.
                 88  PQVECTL4-TIPS-DISABLED           VALUE 'Y'.
                 88  PQVECTL4-TIPS-ENABLED            VALUE ' '.
                 88  PQVECTL4-TIPS-FOCUSED            VALUE 'F'.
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
             10  PQVECTL4-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(22) VALUE
              'Radiobutton Properties'.
               15  M--TIPS                           PIC X(2) VALUE
              '&?'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(22) VALUE
              'COBOL field definition'.
               15  C--CTL-0002                       PIC X(16) VALUE
              'COBOL field name'.
               15  C--CTL-0004                       PIC X(12) VALUE
              'Presentation'.
               15  C--CTL-0005                       PIC X(5) VALUE
              'Label'.
               15  C--CTL-0008                       PIC X(10) VALUE
              'Appearance'.
               15  C--CTL4-BORDER                    PIC X(12) VALUE
              'Has a border'.
               15  C--CTL4-SUNKEN                    PIC X(17) VALUE
              'Sunken appearance'.
               15  C--CTL4-FLAT                      PIC X(4) VALUE
              'Flat'.
               15  C--CTL4-PUSHLIKE                  PIC X(23) VALUE
              'Looks like a pushbutton'.
               15  C--CTL4-MULTILINE                 PIC X(14) VALUE
              'Multiline text'.
               15  C--CTL-0014                       PIC X(27) VALUE
              'Position label horizontally'.
               15  C--CTL4-LEFT                      PIC X(12) VALUE
              'Left justify'.
               15  C--CTL4-CENTER                    PIC X(6) VALUE
              'Center'.
               15  C--CTL4-RIGHT                     PIC X(13) VALUE
              'Right justify'.
               15  C--CTL-0018                       PIC X(25) VALUE
              'Position label vertically'.
               15  C--CTL4-TOP                       PIC X(3) VALUE
              'Top'.
               15  C--CTL4-VCENTER                   PIC X(6) VALUE
              'Center'.
               15  C--CTL4-BOTTOM                    PIC X(6) VALUE
              'Bottom'.
               15  C--CTL-0022                       PIC X(15) VALUE
              'Button position'.
               15  C--CTL4-ON-LEFT                   PIC X(25) VALUE
              'Button on left (standard)'.
               15  C--CTL4-ON-RIGHT                  PIC X(15) VALUE
              'Button on right'.
               15  C--CTL-0025                       PIC X(16) VALUE
              'Runtime behavior'.
               15  C--CTL4-TABSTOP                   PIC X(14) VALUE
              'Tab stops here'.
               15  C--CTL4-CHANGED                   PIC X(28) VALUE
              'Return to program if changed'.
               15  C--CTL4-EXITED                    PIC X(27) VALUE
              'Return to panel when exited'.
               15  C--CTL-0029                       PIC X(2) VALUE
              '&?'.
               15  C--CTL-0030                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0031                       PIC X(6) VALUE
              'Cancel'.
               15  H--CTL4-LABEL                     PIC X(66) VALUE
              'Allow Keyboard Toggeling by preceeding character with ' &
              'an Ampersand'.
               15  H--CTL4-CHANGED                   PIC X(63) VALUE
              'Notifies your program as soon as this Radio Button is ' &
              'selected.'.
               15  H--CTL4-NAME                      PIC X(74) VALUE
              'The words -on and -off will be appended to this name t' &
              'o form 88 conditions'.
               15  H--CTL4-PUSHLIKE                  PIC X(76) VALUE
              'Makes the RadioButton look like a Button that stays de' &
              'pressed when selected.'.
               15  H--CTL4-EXITED                    PIC X(80) VALUE
              'Notifies your program when ever the cursor tabs thru t' &
              'his field, changed or not.'.
               15  E--EXTRA-STRING-001               PIC X(10) VALUE
              'Attention:'.
               15  T--TIPS                           PIC X(59) VALUE
              'Edit the Status Bar Prompt / Bubble help for this Radi' &
              'obtn.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVECTL4-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVECTL4-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVECTL4-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVECTL4-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVECTL4-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVECTL4-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVECTL4-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF37090000CE04000002006004000001000000F6000000895A04' &
            X'00000F010000AE0381AE03820D0122C23201000032010000380100' &
            X'004A0100000402000076020000760200007C0200008E0200008E'.
           05  FILLER                                PIC X(80) VALUE
            X'0200003509000035090000F9080000350900003509000035090000' &
            X'35092E810103815003810103831F001303810303810103813A0381' &
            X'3A088408C800F303821B011681032F8101038316001703830200'.
           05  FILLER                                PIC X(80) VALUE
            X'19038302001B0383060021038316003703811007814703830C0053' &
            X'0381050D815803830A006203830C006E038311007F038304008303' &
            X'8317009A03830E00A803831B00C303830C00CF03830600D50383'.
           05  FILLER                                PIC X(80) VALUE
            X'0D00E203831900FB03830300FE03C906000401000006000A010000' &
            X'0F00190100001900320100000F00410100001000510100000E005F' &
            X'0100001C007B0100001B009601000002009801000002009A0100'.
           05  FILLER                                PIC X(80) VALUE
            X'000600A001000042378BE20100003F00210200004A13856B020000' &
            X'4C0D91B70200005000070300000A00110300003B0D810A11810603' &
            X'81060381E603811C0384070001500F810711810C038112038140'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F810107816F03831E000C03814E038110038196' &
            X'03810C0384880081500D8341000A1181060381260381E60381A603' &
            X'84070001500F810711810C038132038118038108058201500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'0107810103836400010381260381300381BE03810C038480008150' &
            X'0D8341000307819203836400120381260381300381BE0381180384' &
            X'4410A1500D8341000A11810C03814C0381680381420384070001'.
           05  FILLER                                PIC X(80) VALUE
            X'500F810207818E038301000E03811003815603816003810A038403' &
            X'0001500D8341000207818D038301000D0381100381610381600381' &
            X'0A0384030001500D8341000207818F038301000F03811003816C'.
           05  FILLER                                PIC X(80) VALUE
            X'03816003810A0384030001500D8341000207819003830100100381' &
            X'1003817703816003810A0384030001500D83410002078191038301' &
            X'001103811003818203816003810A0384030001500B8580004100'.
           05  FILLER                                PIC X(80) VALUE
            X'0A11817803814C03816E03812C0384070001500F81040781680383' &
            X'01000503817C03815603816403810A0384090003500D8341000407' &
            X'8169038301000603817C03816103816403810A0384090001500D'.
           05  FILLER                                PIC X(80) VALUE
            X'8341000407816A038301000703817C03816C03816403810A038409' &
            X'0001500D8341000A11817803817A03816E03812C0384070001500F' &
            X'810407816B038301000803817C03818403816403810A03840900'.
           05  FILLER                                PIC X(80) VALUE
            X'03500D8341000407816C038301000903817C03818F03816403810A' &
            X'0384090001500D8341000407816D038301000A03817C03819A0381' &
            X'6403810A0384090001500D8341000A11810C0381A80381DA0381'.
           05  FILLER                                PIC X(80) VALUE
            X'1E0384070001500F810407816603830100030381100381B4038168' &
            X'03810A0384090003500D83410004078167038301000403817C0381' &
            X'B403816403810A0384090001500D8341000A1181060381D00381'.
           05  FILLER                                PIC X(80) VALUE
            X'E60381300384070001500F8102078165038301000203810C0381DA' &
            X'03817803810A0384030001500D8341000207816E038301000B0381' &
            X'0C0381E503819603810A0384030001500D834100020781F60383'.
           05  FILLER                                PIC X(80) VALUE
            X'01001303810C0381F003819603810A0384030001500D834100080F' &
            X'830100C80381E203811803810E058201500F81080F830200780385' &
            X'060100003603810E0384010001500F81080F830300B603850601'.
           05  FILLER                                PIC X(30) VALUE
            X'00003603810E058201500F833831090D870E010000383102118338' &
            X'310313'.

      *                          : Unused but still required in call.  *
       01  PQVECTL4-3.
           05  FILLER                         PIC X.


       01  PQVECTL4-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  CTL4-LABEL                     PIC X(100) VALUE SPACE.

           05  CTL4-TABSTOP                   PIC 9 VALUE 0.
               88 CTL4-TABSTOP-ON  VALUE 1.
               88 CTL4-TABSTOP-OFF VALUE 0.

           05  CTL4-ON-LEFT                   PIC 9 VALUE 0.
               88 CTL4-ON-LEFT-ON  VALUE 1.
               88 CTL4-ON-LEFT-OFF VALUE 0.

           05  CTL4-ON-RIGHT                  PIC 9 VALUE 0.
               88 CTL4-ON-RIGHT-ON  VALUE 1.
               88 CTL4-ON-RIGHT-OFF VALUE 0.

           05  CTL4-LEFT                      PIC 9 VALUE 0.
               88 CTL4-LEFT-ON  VALUE 1.
               88 CTL4-LEFT-OFF VALUE 0.

           05  CTL4-CENTER                    PIC 9 VALUE 0.
               88 CTL4-CENTER-ON  VALUE 1.
               88 CTL4-CENTER-OFF VALUE 0.

           05  CTL4-RIGHT                     PIC 9 VALUE 0.
               88 CTL4-RIGHT-ON  VALUE 1.
               88 CTL4-RIGHT-OFF VALUE 0.

           05  CTL4-TOP                       PIC 9 VALUE 0.
               88 CTL4-TOP-ON  VALUE 1.
               88 CTL4-TOP-OFF VALUE 0.

           05  CTL4-VCENTER                   PIC 9 VALUE 0.
               88 CTL4-VCENTER-ON  VALUE 1.
               88 CTL4-VCENTER-OFF VALUE 0.

           05  CTL4-BOTTOM                    PIC 9 VALUE 0.
               88 CTL4-BOTTOM-ON  VALUE 1.
               88 CTL4-BOTTOM-OFF VALUE 0.

           05  CTL4-CHANGED                   PIC 9 VALUE 0.
               88 CTL4-CHANGED-ON  VALUE 1.
               88 CTL4-CHANGED-OFF VALUE 0.
           05  CTL4-NAME                      PIC X(30) VALUE SPACE.

           05  CTL4-SUNKEN                    PIC 9 VALUE 0.
               88 CTL4-SUNKEN-ON  VALUE 1.
               88 CTL4-SUNKEN-OFF VALUE 0.

           05  CTL4-BORDER                    PIC 9 VALUE 0.
               88 CTL4-BORDER-ON  VALUE 1.
               88 CTL4-BORDER-OFF VALUE 0.

           05  CTL4-FLAT                      PIC 9 VALUE 0.
               88 CTL4-FLAT-ON  VALUE 1.
               88 CTL4-FLAT-OFF VALUE 0.

           05  CTL4-PUSHLIKE                  PIC 9 VALUE 0.
               88 CTL4-PUSHLIKE-ON  VALUE 1.
               88 CTL4-PUSHLIKE-OFF VALUE 0.

           05  CTL4-MULTILINE                 PIC 9 VALUE 0.
               88 CTL4-MULTILINE-ON  VALUE 1.
               88 CTL4-MULTILINE-OFF VALUE 0.
           05  CTL4-LABEL-LINES               PIC X(100) VALUE SPACE.

           05  CTL4-EXITED                    PIC 9 VALUE 0.
               88 CTL4-EXITED-ON  VALUE 1.
               88 CTL4-EXITED-OFF VALUE 0.
      *
