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
      *:-            Panel Name: PSMADDUP    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 3379           *
      *:-            RuntimeRev: 9           Fields...: 15             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSMADDUP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSMADDUP-1-HEADER.
             10  PSMADDUP-CURRENT-PANELSET.
               15  PSMADDUP-PANEL-NAME        PIC X(8) VALUE 'PSMADDUP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSMADDUP-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSMADDUP-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PSMADDUP-EVENT-AUTO-RETURN            VALUE 0.
               88  PSMADDUP-EVENT-INACTIVATED            VALUE 8901.
               88  PSMADDUP-EVENT-ACTIVATED              VALUE 8900.
               88  PSMADDUP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSMADDUP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSMADDUP-BROWSE                       VALUE 4.
               88  PSMADDUP-OK                           VALUE 2.
               88  PSMADDUP-CANCEL                       VALUE 1.
               88  PSMADDUP-DELETE                       VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSMADDUP-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSMADDUP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSMADDUP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSMADDUP-DO-CLOSE                     VALUE 2.
               88  PSMADDUP-DO-MINIMIZE                  VALUE 3.
               88  PSMADDUP-DO-MAXIMIZE                  VALUE 4.
               88  PSMADDUP-DO-RESTORE                   VALUE 5.
               88  PSMADDUP-DO-ACTIVATE                  VALUE 6.
               88  PSMADDUP-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSMADDUP-ACTIVATED-PANELSET.
               15  PSMADDUP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSMADDUP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSMADDUP-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PSMADDUP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 15.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSMADDUP-ACTIVE-FIELD-DATA.
               15  PSMADDUP-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PSMADDUP-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSMADDUP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSMADDUP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSMADDUP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSMADDUP-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSMADDUP-MESSAGE-BEEP-RED             VALUE 41.
               88  PSMADDUP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSMADDUP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSMADDUP-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSMADDUP-MESSAGE-SILENT-RED           VALUE 51.
               88  PSMADDUP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSMADDUP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSMADDUP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSMADDUP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSMADDUP-SIZE-POSITION.
      *                         : In Pixels
               15  PSMADDUP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSMADDUP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSMADDUP-WIDTH            PIC S9(9) COMP-5 VALUE 380.
               15  PSMADDUP-HEIGHT           PIC S9(9) COMP-5 VALUE 262.

           05  PSMADDUP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSMADDUP-ATTRIBUTE-TABLE PIC X(75) VALUE LOW-VALUES.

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
      *                         :      PSMADDUP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSMADDUP-ATTRIBUTE-TABLE.
               15  APP-ITEM-NUMBER-A.
                 20  APP-ITEM-NUMBER-P                PIC X.
                 20  APP-ITEM-NUMBER-C                PIC S9(4) COMP-5.
                 20  APP-ITEM-NUMBER-O                PIC X.
                 20  APP-ITEM-NUMBER-M                PIC X.
               15  APP-TITLE-A.
                 20  APP-TITLE-P                      PIC X.
                 20  APP-TITLE-C                      PIC S9(4) COMP-5.
                 20  APP-TITLE-O                      PIC X.
                 20  APP-TITLE-M                      PIC X.
               15  APP-PROGRAM-A.
                 20  APP-PROGRAM-P                    PIC X.
                 20  APP-PROGRAM-C                    PIC S9(4) COMP-5.
                 20  APP-PROGRAM-O                    PIC X.
                 20  APP-PROGRAM-M                    PIC X.
               15  APP-FOLDER-A.
                 20  APP-FOLDER-P                     PIC X.
                 20  APP-FOLDER-C                     PIC S9(4) COMP-5.
                 20  APP-FOLDER-O                     PIC X.
                 20  APP-FOLDER-M                     PIC X.
               15  APP-TAIL-A.
                 20  APP-TAIL-P                       PIC X.
                 20  APP-TAIL-C                       PIC S9(4) COMP-5.
                 20  APP-TAIL-O                       PIC X.
                 20  APP-TAIL-M                       PIC X.
               15  APP-ON-DEFAULT-MENU-A.
                 20  APP-ON-DEFAULT-MENU-P            PIC X.
                 20  APP-ON-DEFAULT-MENU-C            PIC S9(4) COMP-5.
                 20  APP-ON-DEFAULT-MENU-O            PIC X.
                 20  APP-ON-DEFAULT-MENU-M            PIC X.
               15  APP-LAUNCH-LIMIT-A.
                 20  APP-LAUNCH-LIMIT-P               PIC X.
                 20  APP-LAUNCH-LIMIT-C               PIC S9(4) COMP-5.
                 20  APP-LAUNCH-LIMIT-O               PIC X.
                 20  APP-LAUNCH-LIMIT-M               PIC X.
               15  APP-GREYED-A.
                 20  APP-GREYED-P                     PIC X.
                 20  APP-GREYED-C                     PIC S9(4) COMP-5.
                 20  APP-GREYED-O                     PIC X.
                 20  APP-GREYED-M                     PIC X.
               15  APP-REGISTERED-ONLY-A.
                 20  APP-REGISTERED-ONLY-P            PIC X.
                 20  APP-REGISTERED-ONLY-C            PIC S9(4) COMP-5.
                 20  APP-REGISTERED-ONLY-O            PIC X.
                 20  APP-REGISTERED-ONLY-M            PIC X.
               15  APP-HIDDEN-A.
                 20  APP-HIDDEN-P                     PIC X.
                 20  APP-HIDDEN-C                     PIC S9(4) COMP-5.
                 20  APP-HIDDEN-O                     PIC X.
                 20  APP-HIDDEN-M                     PIC X.
               15  APP-TURNED-OFF-A.
                 20  APP-TURNED-OFF-P                 PIC X.
                 20  APP-TURNED-OFF-C                 PIC S9(4) COMP-5.
                 20  APP-TURNED-OFF-O                 PIC X.
                 20  APP-TURNED-OFF-M                 PIC X.
               15  APP-IDLE-MINUTES-A.
                 20  APP-IDLE-MINUTES-P               PIC X.
                 20  APP-IDLE-MINUTES-C               PIC S9(4) COMP-5.
                 20  APP-IDLE-MINUTES-O               PIC X.
                 20  APP-IDLE-MINUTES-M               PIC X.
               15  APP-NORMAL-END-A.
                 20  APP-NORMAL-END-P                 PIC X.
                 20  APP-NORMAL-END-C                 PIC S9(4) COMP-5.
                 20  APP-NORMAL-END-O                 PIC X.
                 20  APP-NORMAL-END-M                 PIC X.
               15  APP-ENDS-ITSELF-A.
                 20  APP-ENDS-ITSELF-P                PIC X.
                 20  APP-ENDS-ITSELF-C                PIC S9(4) COMP-5.
                 20  APP-ENDS-ITSELF-O                PIC X.
                 20  APP-ENDS-ITSELF-M                PIC X.
               15  APP-KILLED-A.
                 20  APP-KILLED-P                     PIC X.
                 20  APP-KILLED-C                     PIC S9(4) COMP-5.
                 20  APP-KILLED-O                     PIC X.
                 20  APP-KILLED-M                     PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSMADDUP-ATTRIBUTE-TABLE.
               15  PSMADDUP-ATTRIBUTE-BLOCK
                                       OCCURS 15 INDEXED PSMADDUP-IDX.
                 20  PSMADDUP-FIELD-PAINT             PIC X.
                 20  PSMADDUP-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PSMADDUP-FIELD-OPTION            PIC X.
                 20  PSMADDUP-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PSMADDUP-MENU-SWITCHES VALUE SPACE.
               15  PSMADDUP-DIS-DELETE                PIC X.
                 88  PSMADDUP-DELETE-DISABLED         VALUE 'Y'.
                 88  PSMADDUP-DELETE-ENABLED          VALUE ' '.
                 88  PSMADDUP-DELETE-FOCUSED          VALUE 'F'.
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
             10  PSMADDUP-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(33) VALUE
              'Registered Application Add/Update'.
               15  M--BROWSE                         PIC X(9) VALUE
              'Browse...'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--DELETE                         PIC X(6) VALUE
              'Delete'.
               15  C--CTL-0001                       PIC X(11) VALUE
              'Application'.
               15  C--CTL-0002                       PIC X(11) VALUE
              'Item number'.
               15  C--CTL-0003                       PIC X(16) VALUE
              'Application name'.
               15  C--CTL-0004                       PIC X(10) VALUE
              'Executable'.
               15  C--CTL-0005                       PIC X(17) VALUE
              'Working directory'.
               15  C--CTL-0006                       PIC X(12) VALUE
              'Command tail'.
               15  C--CTL-0010                       PIC X(9) VALUE
              'Browse...'.
               15  C--CTL-0013                       PIC X(26) VALUE
              '(May be set for each user)'.
               15  C--CTL-0014                       PIC X(12) VALUE
              'Availability'.
               15  C--APP-ON-DEFAULT-MENU            PIC X(22) VALUE
              'Always on default menu'.
               15  C--APP-REGISTERED-ONLY            PIC X(21) VALUE
              'Registered users only'.
               15  C--APP-TURNED-OFF                 PIC X(36) VALUE
              'Not currently available (turned off)'.
               15  C--CTL-0018                       PIC X(18) VALUE
              'Launch Count Limit'.
               15  C--CTL-0020                       PIC X(18) VALUE
              'When not available'.
               15  C--APP-GREYED                     PIC X(10) VALUE
              'Grayed out'.
               15  C--APP-HIDDEN                     PIC X(4) VALUE
              'Hide'.
               15  C--CTL-0023                       PIC X(18) VALUE
              'Execution Controls'.
               15  C--CTL-0024                       PIC X(32) VALUE
              'Maximum Idle time (0=no timeout)'.
               15  C--CTL-0026                       PIC X(7) VALUE
              'Minutes'.
               15  C--CTL-0027                       PIC X(23) VALUE
              'Job Termination Options'.
               15  C--APP-NORMAL-END                 PIC X(36) VALUE
              'Normal Job Termination (Recommended)'.
               15  C--APP-ENDS-ITSELF                PIC X(31) VALUE
              'Job Terminates if network error'.
               15  C--APP-KILLED                     PIC X(37) VALUE
              'Job Killed by server if network error'.
               15  C--CTL-0031                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0032                       PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0033                       PIC X(6) VALUE
              'Delete'.
               15  H--APP-ITEM-NUMBER                PIC X(50) VALUE
              'Each Menu Item has a unique number to Identify it.'.
               15  H--APP-PROGRAM                    PIC X(124) VALUE
              'If executable is not on THIS machine, \\machine\direct' &
              'ory\... form or browse network neighborhood.  Do not u' &
              'se drive letter.'.
               15  H--APP-FOLDER                     PIC X(48) VALUE
              'The Directory this program should be started in.'.
               15  H--APP-TAIL                       PIC X(41) VALUE
              'Command line arguments this program needs'.
               15  H--APP-LAUNCH-LIMIT               PIC X(79) VALUE
              '999=Unlimited runs. Each REGISTERED user gets this man' &
              'y launch, then shuts off.'.
               15  H--APP-GREYED                     PIC X(81) VALUE
              'When NOT Currently Available - Still appears on menu G' &
              'rayed Out.   (Recommended).'.
               15  H--APP-REGISTERED-ONLY            PIC X(63) VALUE
              'Available to assign to specific users - NOT on the def' &
              'ault menu'.
               15  H--APP-HIDDEN                     PIC X(48) VALUE
              'When Unavailable does not appear on menu at all.'.
               15  H--APP-TURNED-OFF                 PIC X(45) VALUE
              'Make this application Temporarily Unavailable'.
               15  H--APP-IDLE-MINUTES               PIC X(70) VALUE
              'Jobs will be asked (nicely) to terminate if idle for t' &
              'his many minutes'.
               15  H--APP-NORMAL-END                 PIC X(72) VALUE
              'Your Job is sent a Mandatory Stop - you close files an' &
              'd exit gracefully.'.
               15  H--APP-ENDS-ITSELF                PIC X(74) VALUE
              'QV32.DLL issues ExitProcess (stop run) with no file cl' &
              'osing. May be messy.'.
               15  H--APP-KILLED                     PIC X(75) VALUE
              'Server Kills your job instantly. Not graceful, not pre' &
              'tty, not recommended!'.
               15  T--BROWSE                         PIC X(55) VALUE
              'DO NOT CLICK if configuring server remotely via client.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSMADDUP-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSMADDUP-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSMADDUP-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PSMADDUP-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSMADDUP-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSMADDUP-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSMADDUP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFAF090000F604000002009906000001000000A3010000859306' &
            X'0000FB0381AE0381AE0381F923C232010000320100003801000050' &
            X'0100001602000070020000700200007002000088020000880200'.
           05  FILLER                                PIC X(80) VALUE
            X'00AD090000AD0900005D090000AD090000AD090000AD090000AD09' &
            X'2E810103817C038101038321000F038104078139038139088908C8' &
            X'007C01000006011681042F81010383210022038309002B038302'.
           05  FILLER                                PIC X(80) VALUE
            X'002D0383060033038306003903830B004403830B004F038310005F' &
            X'03830A0069038311007A03810C1381860381090D818F03831A00A9' &
            X'03830C00B503831600CB03831500E0038724000401000012079D'.
           05  FILLER                                PIC X(80) VALUE
            X'160100001200280100000A00320100000400360100001200480100' &
            X'002007B56801000007006F0100001700860100002400AA0100001F' &
            X'00C90100002500EE0100000200F00100000600F60100000600FC'.
           05  FILLER                                PIC X(80) VALUE
            X'0100003207912E0200007C00AA0200003000DA0200002907BB0303' &
            X'00004F00520300005100A30300003F00E20300003000120400002D' &
            X'003F0400004600850400004800CD0400004A00170500004B0062'.
           05  FILLER                                PIC X(80) VALUE
            X'0500003713810A118106038104038570010000560384070001500F' &
            X'810711810E038112038146038108058201500F810711810E038120' &
            X'038146038108058201500F810711810E03812E03814603810805'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F810711810E03813C038146038108058201500F81071181' &
            X'0E03814A038146038108058201500F810107810103830400010381' &
            X'5803811003811803810C0384802081500D834100010781050383'.
           05  FILLER                                PIC X(80) VALUE
            X'28000203815803811E0381A803810C0384800081500D8341000107' &
            X'812D0383A0000303815803812C0381DC03810C0384800081500D83' &
            X'4100080F8701003A0100002B03813403810E058201500F810107'.
           05  FILLER                                PIC X(80) VALUE
            X'81CD0383A0000403815803813A0381DC03810C0384800081500D83' &
            X'41000107876D0100002800050381580381480381A803810C038480' &
            X'0081500D834100071185060100004A038164038108058201500F'.
           05  FILLER                                PIC X(80) VALUE
            X'810A11810603815E0385700100003E0384070001500F8104078795' &
            X'01000001000603810E03816A03816E03810A0384090003500D8341' &
            X'000407879A01000001000903810E03817A03816E03810A038409'.
           05  FILLER                                PIC X(80) VALUE
            X'0001500D8341000407879C01000001000B03810E03818A03819603' &
            X'810A0384090001500D8341000711818003816B0381460381080582' &
            X'01500F81010787960100000300070381C803816903811403810C'.
           05  FILLER                                PIC X(80) VALUE
            X'0384802081500D8341000A1181EC03816403818203813203840700' &
            X'01500F81040787990100000100080381F403817203816E03810A03' &
            X'84090003500D8341000407879B01000001000A0381F403818203'.
           05  FILLER                                PIC X(80) VALUE
            X'816E03810A0384090001500D8341000A1181060381A00385700100' &
            X'004A0384070001500F810711810E0381AE03817803810805820150' &
            X'0F810107879D01000004000C03818A0381AC03811803810C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'802081500D834100071181A60381AE038128038108058201500F81' &
            X'0711810E0381BC038178038108058201500F81040787A101000001' &
            X'000D0381160381C60381C803810A0384090003500D8341000407'.
           05  FILLER                                PIC X(80) VALUE
            X'87A201000001000E0381160381D20381C803810A0384090001500D' &
            X'834100040787A301000001000F0381160381DE0381C803810A0384' &
            X'090001500D834100080F830200060381F203813C03810E038401'.
           05  FILLER                                PIC X(70) VALUE
            X'0001500F81080F830300480381F203813C03810E058201500F8108' &
            X'0F8704003A010000F203813C03810E058201500F83383104118338' &
            X'3102118338310111833831030D81FA05'.

      *                          : Unused but still required in call.  *
       01  PSMADDUP-3.
           05  FILLER                         PIC X.


       01  PSMADDUP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  APP-ITEM-NUMBER                PIC X(4) VALUE SPACE.
           05  APP-TITLE                      PIC X(40) VALUE SPACE.
           05  APP-PROGRAM                    PIC X(160) VALUE SPACE.
           05  APP-FOLDER                     PIC X(160) VALUE SPACE.
           05  APP-TAIL                       PIC X(40) VALUE SPACE.

           05  APP-ON-DEFAULT-MENU            PIC 9 VALUE 0.
               88 APP-ON-DEFAULT-MENU-ON  VALUE 1.
               88 APP-ON-DEFAULT-MENU-OFF VALUE 0.
           05  APP-LAUNCH-LIMIT               PIC X(3) VALUE SPACE.

           05  APP-GREYED                     PIC 9 VALUE 0.
               88 APP-GREYED-ON  VALUE 1.
               88 APP-GREYED-OFF VALUE 0.

           05  APP-REGISTERED-ONLY            PIC 9 VALUE 0.
               88 APP-REGISTERED-ONLY-ON  VALUE 1.
               88 APP-REGISTERED-ONLY-OFF VALUE 0.

           05  APP-HIDDEN                     PIC 9 VALUE 0.
               88 APP-HIDDEN-ON  VALUE 1.
               88 APP-HIDDEN-OFF VALUE 0.

           05  APP-TURNED-OFF                 PIC 9 VALUE 0.
               88 APP-TURNED-OFF-ON  VALUE 1.
               88 APP-TURNED-OFF-OFF VALUE 0.
           05  APP-IDLE-MINUTES               PIC X(4) VALUE SPACE.

           05  APP-NORMAL-END                 PIC 9 VALUE 0.
               88 APP-NORMAL-END-ON  VALUE 1.
               88 APP-NORMAL-END-OFF VALUE 0.

           05  APP-ENDS-ITSELF                PIC 9 VALUE 0.
               88 APP-ENDS-ITSELF-ON  VALUE 1.
               88 APP-ENDS-ITSELF-OFF VALUE 0.

           05  APP-KILLED                     PIC 9 VALUE 0.
               88 APP-KILLED-ON  VALUE 1.
               88 APP-KILLED-OFF VALUE 0.
      *
