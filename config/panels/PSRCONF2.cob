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
      *:-            Panel Name: PSRCONF2    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 1565           *
      *:-            RuntimeRev: 9           Fields...: 0              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSRCONF2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSRCONF2-1-HEADER.
             10  PSRCONF2-CURRENT-PANELSET.
               15  PSRCONF2-PANEL-NAME        PIC X(8) VALUE 'PSRCONF2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSRCONF2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSRCONF2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PSRCONF2-EVENT-AUTO-RETURN            VALUE 0.
               88  PSRCONF2-EVENT-INACTIVATED            VALUE 8901.
               88  PSRCONF2-EVENT-ACTIVATED              VALUE 8900.
               88  PSRCONF2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSRCONF2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSRCONF2-EXIT                         VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSRCONF2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSRCONF2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSRCONF2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSRCONF2-DO-CLOSE                     VALUE 2.
               88  PSRCONF2-DO-MINIMIZE                  VALUE 3.
               88  PSRCONF2-DO-MAXIMIZE                  VALUE 4.
               88  PSRCONF2-DO-RESTORE                   VALUE 5.
               88  PSRCONF2-DO-ACTIVATE                  VALUE 6.
               88  PSRCONF2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSRCONF2-ACTIVATED-PANELSET.
               15  PSRCONF2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSRCONF2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSRCONF2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PSRCONF2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 0.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC X(4) VALUE LOW-VALUES.

      *                         : Use this to display a message:
             10  PSRCONF2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSRCONF2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSRCONF2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSRCONF2-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSRCONF2-MESSAGE-BEEP-RED             VALUE 41.
               88  PSRCONF2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSRCONF2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSRCONF2-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSRCONF2-MESSAGE-SILENT-RED           VALUE 51.
               88  PSRCONF2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSRCONF2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSRCONF2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSRCONF2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSRCONF2-SIZE-POSITION.
      *                         : In Pixels
               15  PSRCONF2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSRCONF2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSRCONF2-WIDTH            PIC S9(9) COMP-5 VALUE 256.
               15  PSRCONF2-HEIGHT           PIC S9(9) COMP-5 VALUE 240.

           05  PSRCONF2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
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
             10  PSRCONF2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(21) VALUE
              'Command Line Switches'.
               15  M--EXIT                           PIC X(4) VALUE
              'Exit'.
               15  C--CTL-0001                       PIC X(112) VALUE
              'The following command line switches can be used on pre' &
              ' configured servers to set the server into certain sta' &
              'tes.'.
               15  C--CTL-0002                       PIC X(44) VALUE
              '                                            '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              'QVCONFIG /D  = deny new jobs and connections'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              '               Server continues to idle.    '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(88) VALUE
              '               existing jobs continue to run          ' &
              '                                  '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              'QVCONFIG /K  = deny new jobs and connections'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              '               and shut down after last job '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(88) VALUE
              '               exits. Current jobs continue.          ' &
              '                                  '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              'QVCONFIG /DT = Deny new jobs or connections,'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              '               terminate existing jobs,     '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(88) VALUE
              '               Server continues to idle.              ' &
              '                                  '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              'QVCONFIG /KT = Terminate running jobs and   '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              '               shutdown server when last job'.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(88) VALUE
              '               terminates.                            ' &
              '                                  '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              'QVCONFIG /O    Re-enables connections and   '.
               15  FILLER                            PIC X(2) VALUE
              X'0D0A'.
               15  FILLER                            PIC X(44) VALUE
              '               jobs on idling server.       '.
               15  C--CTL-0003                       PIC X(120) VALUE
              'Server may take up to one minute to acknowledge these ' &
              'changes as the Configuration file is only inspected on' &
              'ce a minute.'.
               15  C--CTL-0004                       PIC X(4) VALUE
              'Exit'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSRCONF2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSRCONF2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSRCONF2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PSRCONF2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSRCONF2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSRCONF2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSRCONF2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF46020000020100000200190500000100000001000000851305' &
            X'0000AE0381AE0381AE27C23201000032010000380100003E010000' &
            X'560100005601000056010000560100005C0100005C0100004402'.
           05  FILLER                                PIC X(80) VALUE
            X'0000440200003002000044020000440200004402000044022E8101' &
            X'03856003000001038104058101078107038107088808C800000100' &
            X'00F01781012F81010383150016038304001A038370008A038D60'.
           05  FILLER                                PIC X(80) VALUE
            X'03EA0300007800620400000407810711810803810A0381F0038110' &
            X'058201500F810711810803811E0381F0038198058201500F810711' &
            X'81080381BA0381F0038118058201500F81080F830100080381DA'.
           05  FILLER                                PIC X(18) VALUE
            X'03813403810E0384010001500F8338310113'.

      *                          : Unused but still required in call.  *
       01  PSRCONF2-3.
           05  FILLER                         PIC X.

      *                          : No fields, but required in call.
       01  PSRCONF2-4.
           05  FILLER                         PIC X.
      *
