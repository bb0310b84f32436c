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
      *:-            Panel Name: QVEHLPW1    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 490            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  QVEHLPW1-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  QVEHLPW1-1-HEADER.
             10  QVEHLPW1-CURRENT-PANELSET.
               15  QVEHLPW1-PANEL-NAME        PIC X(8) VALUE 'QVEHLPW1'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  QVEHLPW1-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  QVEHLPW1-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  QVEHLPW1-EVENT-AUTO-RETURN            VALUE 0.
               88  QVEHLPW1-EVENT-INACTIVATED            VALUE 8901.
               88  QVEHLPW1-EVENT-ACTIVATED              VALUE 8900.
               88  QVEHLPW1-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  QVEHLPW1-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  QVEHLPW1-CANCEL                       VALUE 1.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  QVEHLPW1-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  QVEHLPW1-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  QVEHLPW1-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  QVEHLPW1-DO-CLOSE                     VALUE 2.
               88  QVEHLPW1-DO-MINIMIZE                  VALUE 3.
               88  QVEHLPW1-DO-MAXIMIZE                  VALUE 4.
               88  QVEHLPW1-DO-RESTORE                   VALUE 5.
               88  QVEHLPW1-DO-ACTIVATE                  VALUE 6.
               88  QVEHLPW1-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  QVEHLPW1-ACTIVATED-PANELSET.
               15  QVEHLPW1-ACTIVATED-PANEL-NAME   PIC X(8).
               15  QVEHLPW1-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  QVEHLPW1-HWND               PIC X(4) VALUE LOW-VALUES.
             10  QVEHLPW1-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  QVEHLPW1-ACTIVE-FIELD-DATA.
               15  QVEHLPW1-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  QVEHLPW1-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  QVEHLPW1-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  QVEHLPW1-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  QVEHLPW1-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  QVEHLPW1-MESSAGE-BAR-BEEP             VALUE 1.
               88  QVEHLPW1-MESSAGE-BEEP-RED             VALUE 41.
               88  QVEHLPW1-MESSAGE-BEEP-GREEN           VALUE 42.
               88  QVEHLPW1-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  QVEHLPW1-MESSAGE-BAR-SILENT           VALUE 2.
               88  QVEHLPW1-MESSAGE-SILENT-RED           VALUE 51.
               88  QVEHLPW1-MESSAGE-SILENT-GREEN         VALUE 52.
               88  QVEHLPW1-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  QVEHLPW1-MESSAGE-BAR-PERSIST          VALUE 3.
               88  QVEHLPW1-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  QVEHLPW1-SIZE-POSITION.
      *                         : In Pixels
               15  QVEHLPW1-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  QVEHLPW1-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  QVEHLPW1-WIDTH            PIC S9(9) COMP-5 VALUE 139.
               15  QVEHLPW1-HEIGHT           PIC S9(9) COMP-5 VALUE 62.

           05  QVEHLPW1-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  QVEHLPW1-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      QVEHLPW1-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES QVEHLPW1-ATTRIBUTE-TABLE.
               15  HW-PANEL-NAME-A.
                 20  HW-PANEL-NAME-P                  PIC X.
                 20  HW-PANEL-NAME-C                  PIC S9(4) COMP-5.
                 20  HW-PANEL-NAME-O                  PIC X.
                 20  HW-PANEL-NAME-M                  PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES QVEHLPW1-ATTRIBUTE-TABLE.
               15  QVEHLPW1-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED QVEHLPW1-IDX.
                 20  QVEHLPW1-FIELD-PAINT             PIC X.
                 20  QVEHLPW1-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  QVEHLPW1-FIELD-OPTION            PIC X.
                 20  QVEHLPW1-FIELD-MISC              PIC X.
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
             10  QVEHLPW1-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(24) VALUE
              'Help Generation Progress'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(23) VALUE
              'Currently Working On...'.
               15  C--CTL-0003                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  QVEHLPW1-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  QVEHLPW1-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  QVEHLPW1-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  QVEHLPW1-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  QVEHLPW1-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  QVEHLPW1-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  QVEHLPW1-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF11020000ED0000000200F4000000010000000800000081EE03' &
            X'81B30381AE0381AE27C23201000032010000380100003E01000050' &
            X'0100005601000056010000560100005C0100005C0100000F0200'.
           05  FILLER                                PIC X(80) VALUE
            X'000F020000FB0100000F0200000F0200000F0200000F022E810103' &
            X'81180381010383030001038101078107038107088408C8008B0381' &
            X'3E1781012F81010383180019038306001F038117078136038106'.
           05  FILLER                                PIC X(77) VALUE
            X'0D810711810803810803817B038108058201500F81010781010383' &
            X'08000103810803811403813C03810C0384800081580D834100080F' &
            X'8301004703812803813C03810E058201500F8338310113'.

      *                          : Unused but still required in call.  *
       01  QVEHLPW1-3.
           05  FILLER                         PIC X.


       01  QVEHLPW1-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  HW-PANEL-NAME                  PIC X(8) VALUE SPACE.
      *
