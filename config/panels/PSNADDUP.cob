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
      *:-            Panel Name: PSNADDUP    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1383           *
      *:-            RuntimeRev: 9           Fields...: 4              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSNADDUP-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSNADDUP-1-HEADER.
             10  PSNADDUP-CURRENT-PANELSET.
               15  PSNADDUP-PANEL-NAME        PIC X(8) VALUE 'PSNADDUP'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSNADDUP-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSNADDUP-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PSNADDUP-EVENT-AUTO-RETURN            VALUE 0.
               88  PSNADDUP-EVENT-INACTIVATED            VALUE 8901.
               88  PSNADDUP-EVENT-ACTIVATED              VALUE 8900.
               88  PSNADDUP-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSNADDUP-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSNADDUP-BROWSE-USERS                 VALUE 6.
               88  PSNADDUP-OK                           VALUE 2.
               88  PSNADDUP-CANCEL                       VALUE 1.
               88  PSNADDUP-DELETE                       VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSNADDUP-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSNADDUP-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSNADDUP-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSNADDUP-DO-CLOSE                     VALUE 2.
               88  PSNADDUP-DO-MINIMIZE                  VALUE 3.
               88  PSNADDUP-DO-MAXIMIZE                  VALUE 4.
               88  PSNADDUP-DO-RESTORE                   VALUE 5.
               88  PSNADDUP-DO-ACTIVATE                  VALUE 6.
               88  PSNADDUP-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSNADDUP-ACTIVATED-PANELSET.
               15  PSNADDUP-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSNADDUP-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSNADDUP-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PSNADDUP-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 4.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSNADDUP-ACTIVE-FIELD-DATA.
               15  PSNADDUP-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PSNADDUP-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSNADDUP-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSNADDUP-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSNADDUP-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSNADDUP-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSNADDUP-MESSAGE-BEEP-RED             VALUE 41.
               88  PSNADDUP-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSNADDUP-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSNADDUP-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSNADDUP-MESSAGE-SILENT-RED           VALUE 51.
               88  PSNADDUP-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSNADDUP-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSNADDUP-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSNADDUP-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSNADDUP-SIZE-POSITION.
      *                         : In Pixels
               15  PSNADDUP-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSNADDUP-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSNADDUP-WIDTH            PIC S9(9) COMP-5 VALUE 340.
               15  PSNADDUP-HEIGHT           PIC S9(9) COMP-5 VALUE 164.

           05  PSNADDUP-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSNADDUP-ATTRIBUTE-TABLE PIC X(20) VALUE LOW-VALUES.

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
      *                         :      PSNADDUP-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSNADDUP-ATTRIBUTE-TABLE.
               15  ADDR-IP-A.
                 20  ADDR-IP-P                        PIC X.
                 20  ADDR-IP-C                        PIC S9(4) COMP-5.
                 20  ADDR-IP-O                        PIC X.
                 20  ADDR-IP-M                        PIC X.
               15  ADDR-USER-ID-A.
                 20  ADDR-USER-ID-P                   PIC X.
                 20  ADDR-USER-ID-C                   PIC S9(4) COMP-5.
                 20  ADDR-USER-ID-O                   PIC X.
                 20  ADDR-USER-ID-M                   PIC X.
               15  ADDR-FIRST-NAME-A.
                 20  ADDR-FIRST-NAME-P                PIC X.
                 20  ADDR-FIRST-NAME-C                PIC S9(4) COMP-5.
                 20  ADDR-FIRST-NAME-O                PIC X.
                 20  ADDR-FIRST-NAME-M                PIC X.
               15  ADDR-LAST-NAME-A.
                 20  ADDR-LAST-NAME-P                 PIC X.
                 20  ADDR-LAST-NAME-C                 PIC S9(4) COMP-5.
                 20  ADDR-LAST-NAME-O                 PIC X.
                 20  ADDR-LAST-NAME-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSNADDUP-ATTRIBUTE-TABLE.
               15  PSNADDUP-ATTRIBUTE-BLOCK
                                       OCCURS 4 INDEXED PSNADDUP-IDX.
                 20  PSNADDUP-FIELD-PAINT             PIC X.
                 20  PSNADDUP-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PSNADDUP-FIELD-OPTION            PIC X.
                 20  PSNADDUP-FIELD-MISC              PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  PSNADDUP-MENU-SWITCHES VALUE SPACE.
               15  PSNADDUP-DIS-DELETE                PIC X.
                 88  PSNADDUP-DELETE-DISABLED         VALUE 'Y'.
                 88  PSNADDUP-DELETE-ENABLED          VALUE ' '.
                 88  PSNADDUP-DELETE-FOCUSED          VALUE 'F'.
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
             10  PSNADDUP-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(39) VALUE
              'Registered IP Address/Subnet Add/Update'.
               15  M--BROWSE-USERS                   PIC X(15) VALUE
              'Browse users...'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--DELETE                         PIC X(6) VALUE
              'Delete'.
               15  C--CTL-0001                       PIC X(9) VALUE
              'IP/Subnet'.
               15  C--CTL-0002                       PIC X(9) VALUE
              'IP/Subnet'.
               15  C--CTL-0004                       PIC X(15) VALUE
              'Registered user'.
               15  C--CTL-0006                       PIC X(15) VALUE
              'Browse users...'.
               15  C--CTL-0009                       PIC X(439) VALUE
              'IPs or Subnets registered here can be used to restrict' &
              ' which computers or networks can connect to this serve' &
              'r.  A single machine is given in dotted-quad notation ' &
              '(192.168.1.20); a subnet as a partial quad, with or wi' &
              'thout trailing asterisks, such as "192.168" or "10.10.' &
              '0.*".  Individual machines can be further restricted t' &
              'o a specific user.  You must select BOTH "Require regi' &
              'stered IP" and "Require registered users" on the Serve' &
              'r page.'.
               15  C--CTL-0010                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0011                       PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0012                       PIC X(6) VALUE
              'Delete'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSNADDUP-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSNADDUP-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSNADDUP-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PSNADDUP-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSNADDUP-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSNADDUP-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSNADDUP-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF9604000013020000020003030000010000005000000085FD02' &
            X'0000C40381AE0381AE0381C223C232010000320100003801000050' &
            X'01000098010000B0010000B0010000B0010000C8010000C80100'.
           05  FILLER                                PIC X(80) VALUE
            X'009404000094040000440400009404000094040000940400009404' &
            X'2E81010385B70100000103830C0004038104078119038119088808' &
            X'C80054010000A41781042F8101038327002803830F0037038302'.
           05  FILLER                                PIC X(80) VALUE
            X'0039038306003F0383060045038309004E03810907815703810F07' &
            X'816603810F0D81750393B7012C02000002002E0200000600340200' &
            X'000631810A1181060381040385480100003E0384070001500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'0711810E038112038146038108058201500F810107810103830F00' &
            X'0103815803811003814403810C0384800081500D8341000711810E' &
            X'038120038146038108058201500F810107811003831400020381'.
           05  FILLER                                PIC X(80) VALUE
            X'5803811E03815803810C0384800081500D834100080F830100B603' &
            X'811D03814003810E058201500F810107812403830F000303815803' &
            X'812E03814403810C0384800881500D8341000107813303831E00'.
           05  FILLER                                PIC X(80) VALUE
            X'040381A003812E03818003810C0384800881500D83410007118106' &
            X'03814803854801000042058201500F81080F830200060381900381' &
            X'3C03810E0384010001500F81080F8303004803819003813C0381'.
           05  FILLER                                PIC X(51) VALUE
            X'0E058201500F81080F870400120100009003813C03810E05820150' &
            X'0F833831061183383102118338310111833831030D81C305'.

      *                          : Unused but still required in call.  *
       01  PSNADDUP-3.
           05  FILLER                         PIC X.


       01  PSNADDUP-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ADDR-IP                        PIC X(15) VALUE SPACE.
           05  ADDR-USER-ID                   PIC X(20) VALUE SPACE.
           05  ADDR-FIRST-NAME                PIC X(15) VALUE SPACE.
           05  ADDR-LAST-NAME                 PIC X(30) VALUE SPACE.
      *
