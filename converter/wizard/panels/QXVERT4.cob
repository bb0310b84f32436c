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
      *:-            Panel Name: QXVERT4     Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 2480           *
      *:-            RuntimeRev: 9           Fields...: 8              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QXVERT4-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QXVERT4-1-HEADER.
             10  QXVERT4-CURRENT-PANELSET.
               15  QXVERT4-PANEL-NAME        PIC X(8) VALUE 'QXVERT4'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QXVERT4-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT4-EVENT-AUTO-RETURN            VALUE 0.
               88  QXVERT4-EVENT-INACTIVATED            VALUE 8901.
               88  QXVERT4-EVENT-ACTIVATED              VALUE 8900.
               88  QXVERT4-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QXVERT4-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QXVERT4-EXECUTE                      VALUE 1.
               88  QXVERT4-TO-DIRECTORIES               VALUE 2.
               88  QXVERT4-TO-OPTIONS                   VALUE 3.
               88  QXVERT4-MENU-EXIT                    VALUE 4.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QXVERT4-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QXVERT4-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QXVERT4-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QXVERT4-DO-CLOSE                     VALUE 2.
               88  QXVERT4-DO-MINIMIZE                  VALUE 3.
               88  QXVERT4-DO-MAXIMIZE                  VALUE 4.
               88  QXVERT4-DO-RESTORE                   VALUE 5.
               88  QXVERT4-DO-ACTIVATE                  VALUE 6.
               88  QXVERT4-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QXVERT4-ACTIVATED-PANELSET.
               15  QXVERT4-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QXVERT4-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QXVERT4-HWND                PIC X(4) VALUE LOW-VALUES.
             10  QXVERT4-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 8.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QXVERT4-ACTIVE-FIELD-DATA.
               15  QXVERT4-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  QXVERT4-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QXVERT4-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QXVERT4-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QXVERT4-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QXVERT4-MESSAGE-BAR-BEEP             VALUE 1.
               88  QXVERT4-MESSAGE-BEEP-RED             VALUE 41.
               88  QXVERT4-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QXVERT4-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QXVERT4-MESSAGE-BAR-SILENT           VALUE 2.
               88  QXVERT4-MESSAGE-SILENT-RED           VALUE 51.
               88  QXVERT4-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QXVERT4-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QXVERT4-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QXVERT4-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QXVERT4-SIZE-POSITION.
      *                         : In Pixels
               15  QXVERT4-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QXVERT4-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QXVERT4-WIDTH            PIC S9(9) COMP-5 VALUE 488.
               15  QXVERT4-HEIGHT           PIC S9(9) COMP-5 VALUE 298.

           05  QXVERT4-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QXVERT4-ATTRIBUTE-TABLE PIC X(40) VALUE LOW-VALUES.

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
      *                         :      QXVERT4-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QXVERT4-ATTRIBUTE-TABLE.
               15  PANEL-PATTERN-A.
                 20  PANEL-PATTERN-P                  PIC X.
                 20  PANEL-PATTERN-C                  PIC S9(4) COMP-5.
                 20  PANEL-PATTERN-O                  PIC X.
                 20  PANEL-PATTERN-M                  PIC X.
               15  PROGRAM-PATTERN-A.
                 20  PROGRAM-PATTERN-P                PIC X.
                 20  PROGRAM-PATTERN-C                PIC S9(4) COMP-5.
                 20  PROGRAM-PATTERN-O                PIC X.
                 20  PROGRAM-PATTERN-M                PIC X.
               15  SCAN-CODE-A.
                 20  SCAN-CODE-P                      PIC X.
                 20  SCAN-CODE-C                      PIC S9(4) COMP-5.
                 20  SCAN-CODE-O                      PIC X.
                 20  SCAN-CODE-M                      PIC X.
               15  PANELS-CODE-A.
                 20  PANELS-CODE-P                    PIC X.
                 20  PANELS-CODE-C                    PIC S9(4) COMP-5.
                 20  PANELS-CODE-O                    PIC X.
                 20  PANELS-CODE-M                    PIC X.
               15  PROGRAMS-CODE-A.
                 20  PROGRAMS-CODE-P                  PIC X.
                 20  PROGRAMS-CODE-C                  PIC S9(4) COMP-5.
                 20  PROGRAMS-CODE-O                  PIC X.
                 20  PROGRAMS-CODE-M                  PIC X.
               15  RUN-SCAN-A.
                 20  RUN-SCAN-P                       PIC X.
                 20  RUN-SCAN-C                       PIC S9(4) COMP-5.
                 20  RUN-SCAN-O                       PIC X.
                 20  RUN-SCAN-M                       PIC X.
               15  RUN-PANELS-A.
                 20  RUN-PANELS-P                     PIC X.
                 20  RUN-PANELS-C                     PIC S9(4) COMP-5.
                 20  RUN-PANELS-O                     PIC X.
                 20  RUN-PANELS-M                     PIC X.
               15  RUN-PROGRAMS-A.
                 20  RUN-PROGRAMS-P                   PIC X.
                 20  RUN-PROGRAMS-C                   PIC S9(4) COMP-5.
                 20  RUN-PROGRAMS-O                   PIC X.
                 20  RUN-PROGRAMS-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QXVERT4-ATTRIBUTE-TABLE.
               15  QXVERT4-ATTRIBUTE-BLOCK
                                       OCCURS 8 INDEXED QXVERT4-IDX.
                 20  QXVERT4-FIELD-PAINT              PIC X.
                 20  QXVERT4-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  QXVERT4-FIELD-OPTION             PIC X.
                 20  QXVERT4-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Menu Item Switches:
      *                         :  Used to control pull-down menus,
      *                         :  context-menues and buttons
      *                         :---------------------------------------
             10  QXVERT4-MENU-SWITCHES VALUE SPACE.
               15  QXVERT4-DIS-EXECUTE                PIC X.
                 88  QXVERT4-EXECUTE-DISABLED         VALUE 'Y'.
                 88  QXVERT4-EXECUTE-ENABLED          VALUE ' '.
                 88  QXVERT4-EXECUTE-FOCUSED          VALUE 'F'.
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
             10  QXVERT4-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(9) VALUE
              'Execution'.
               15  M--EXECUTE                        PIC X(22) VALUE
              'Execute Selected Steps'.
               15  M--TO-DIRECTORIES                 PIC X(11) VALUE
              'Directories'.
               15  M--TO-OPTIONS                     PIC X(18) VALUE
              'Conversion Options'.
               15  M--MENU-EXIT                      PIC X(5) VALUE
              '&Exit'.
               15  C--CTL-0001                       PIC X(77) VALUE
              'Select the one or all of the conversion steps, then pr' &
              'ess Execute to convert.'.
               15  C--CTL-0002                       PIC X(23) VALUE
              '1.  Analyze Application'.
               15  C--CTL-0003                       PIC X(150) VALUE
              'Analyze your application COBOL program source code.  T' &
              'his is only done once.  This process builds reference ' &
              'files which are required in steps 2 and 3.'.
               15  C--RUN-SCAN                       PIC X(19) VALUE
              'Analyze Application'.
               15  C--CTL-0006                       PIC X(25) VALUE
              '2.  Convert Panels to GUI'.
               15  C--CTL-0007                       PIC X(126) VALUE
              'Convert panels in your Quorvel source library to GUI Q' &
              'uorvel panels and store them in the output directory t' &
              'hat you specified.'.
               15  C--CTL-0008                       PIC X(84) VALUE
              'Selection pattern of panels to convert (leave blank to' &
              ' convert all),  Example: PAN6*'.
               15  C--RUN-PANELS                     PIC X(21) VALUE
              'Convert Panels to GUI'.
               15  C--CTL-0012                       PIC X(25) VALUE
              '3. Convert COBOL programs'.
               15  C--CTL-0013                       PIC X(149) VALUE
              'Convert your COBOL source code to use GUI Quorvel.  Yo' &
              'ur original programs are unchanged.  The converted pro' &
              'grams are placed in the output directory.'.
               15  C--CTL-0014                       PIC X(71) VALUE
              'Selection Pattern for COBOL Programs.  Blank for all. ' &
              'Example: ABC*.cob'.
               15  C--RUN-PROGRAMS                   PIC X(16) VALUE
              'Convert Programs'.
               15  C--CTL-0018                       PIC X(30) VALUE
              '4.  Perform the Selected Steps'.
               15  C--CTL-0019                       PIC X(67) VALUE
              'Select the steps desired above, then click the Execute' &
              ' Button ---->'.
               15  C--CTL-0020                       PIC X(22) VALUE
              'Execute Selected Steps'.
               15  C--CTL-0021                       PIC X(11) VALUE
              'Directories'.
               15  C--CTL-0022                       PIC X(18) VALUE
              'Conversion Options'.
               15  H--PANEL-PATTERN                  PIC X(72) VALUE
              'Single panel name, or blank for all.  You can re-conve' &
              'rt panels at will.'.
               15  H--PROGRAM-PATTERN                PIC X(32) VALUE
              'Single program name, or pattern.'.
               15  H--RUN-SCAN                       PIC X(45) VALUE
              'First Step.  Builds conversion control files.'.
               15  H--RUN-PANELS                     PIC X(40) VALUE
              'Selects panel conversion when depressed.'.
               15  H--RUN-PROGRAMS                   PIC X(49) VALUE
              'Selects Program conversion option when depressed.'.
               15  T--EXECUTE                        PIC X(36) VALUE
              'Nothing Happens till this is pressed'.
               15  T--MENU-EXIT                      PIC X(21) VALUE
              'Exits the application'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QXVERT4-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QXVERT4-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QXVERT4-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  QXVERT4-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QXVERT4-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QXVERT4-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QXVERT4-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFFC0600007C0300000100EC050000010000004700000085E605' &
            X'0000D80381AE0381AE0381D623C232010000320100003801000050' &
            X'010000D40100000402000004020000040200001C0200001C0200'.
           05  FILLER                                PIC X(80) VALUE
            X'00FA060000FA060000AA060000FA060000FA060000FA060000FA06' &
            X'2E810103819603810103831600080381040781270381270A8740E8' &
            X'0100002A011681040381042B8101038309000A03831600200383'.
           05  FILLER                                PIC X(80) VALUE
            X'0B002B038312003D038305004203834D008F03831700A603879600' &
            X'3C0100001307914F0100001900680100007E00E60100005407853A' &
            X'0200001507914F0200001900680200009500FD02000047078544'.
           05  FILLER                                PIC X(80) VALUE
            X'0300001007A9540300001E00720300004300B50300001600CB0300' &
            X'000B00D60300001200E8030000480030040000201397500400002D' &
            X'007D0400002800A50400003100D6040000240D87FA0400001500'.
           05  FILLER                                PIC X(80) VALUE
            X'071181080381080385D801000008058201500F810A118108038114' &
            X'0385D8010000380384070001500F810711811003812003852C0100' &
            X'0028058201500F8102078145038301000603854A010000200381'.
           05  FILLER                                PIC X(80) VALUE
            X'6403810E0384031001500D8341000107813B03830400030385B801' &
            X'00002103811E03810C0384800081580D8341000A11810803815003' &
            X'85D8010000480384070001500F810711811003815C03852C0100'.
           05  FILLER                                PIC X(80) VALUE
            X'0018058201500F810711811003817603852C01000010058201500F' &
            X'8101078101038308000103811003818803813C03810C0384880081' &
            X'500D83410002078146038301000703854A0100005C0381640381'.
           05  FILLER                                PIC X(80) VALUE
            X'0E0384031001500D8341000107813F03830400040385B80100005D' &
            X'03811E03810C0384800081580D8341000A11810803819C0385D801' &
            X'0000480384070001500F81071181100381A803852C0100001805'.
           05  FILLER                                PIC X(80) VALUE
            X'8201500F81071181100381C203852C01000008058201500F810107' &
            X'810903833200020381100381CE0381C803810C0384880081500D83' &
            X'410002078147038301000803854A010000A803816403810E0384'.
           05  FILLER                                PIC X(80) VALUE
            X'031001500D8341000107814303830200050385B8010000A9038116' &
            X'03810C0384800081580D8341000A1181080381E80385D801000024' &
            X'0384070001500F81071181100381F703852C0100000805820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F81080F8701004A010000F403816E03810E0384010001500F8108' &
            X'0F830200080385140100004603810E058201500F81080F83030054' &
            X'0385140100005A03810E058201500F833831010D81D703833831'.
           05  FILLER                                PIC X(12) VALUE
            X'021183383103118330310413'.

      *                          : Unused but still required in call.  *
       01  QXVERT4-3.
           05  FILLER                         PIC X.


       01  QXVERT4-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  PANEL-PATTERN                  PIC X(8) VALUE SPACE.
           05  PROGRAM-PATTERN                PIC X(50) VALUE SPACE.
           05  SCAN-CODE                      PIC X(4) VALUE '0000'.
           05  PANELS-CODE                    PIC X(4) VALUE '0000'.
           05  PROGRAMS-CODE                  PIC X(2) VALUE '00'.

           05  RUN-SCAN                       PIC 9 VALUE 0.
               88 RUN-SCAN-ON  VALUE 1.
               88 RUN-SCAN-OFF VALUE 0.

           05  RUN-PANELS                     PIC 9 VALUE 0.
               88 RUN-PANELS-ON  VALUE 1.
               88 RUN-PANELS-OFF VALUE 0.

           05  RUN-PROGRAMS                   PIC 9 VALUE 0.
               88 RUN-PROGRAMS-ON  VALUE 1.
               88 RUN-PROGRAMS-OFF VALUE 0.
      *
