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
      *:-            Panel Name: PQVEFEFF    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 757            *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEFEFF-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEFEFF-1-HEADER.
             10  PQVEFEFF-CURRENT-PANELSET.
               15  PQVEFEFF-PANEL-NAME        PIC X(8) VALUE 'PQVEFEFF'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEFEFF-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEFEFF-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEFEFF-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEFEFF-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEFEFF-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEFEFF-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEFEFF-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEFEFF-OK                           VALUE 1.
               88  PQVEFEFF-CANCEL                       VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEFEFF-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEFEFF-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEFEFF-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEFEFF-DO-CLOSE                     VALUE 2.
               88  PQVEFEFF-DO-MINIMIZE                  VALUE 3.
               88  PQVEFEFF-DO-MAXIMIZE                  VALUE 4.
               88  PQVEFEFF-DO-RESTORE                   VALUE 5.
               88  PQVEFEFF-DO-ACTIVATE                  VALUE 6.
               88  PQVEFEFF-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEFEFF-ACTIVATED-PANELSET.
               15  PQVEFEFF-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEFEFF-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEFEFF-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEFEFF-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEFEFF-ACTIVE-FIELD-DATA.
               15  PQVEFEFF-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEFEFF-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEFEFF-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEFEFF-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEFEFF-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEFEFF-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEFEFF-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEFEFF-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEFEFF-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEFEFF-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEFEFF-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEFEFF-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEFEFF-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEFEFF-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEFEFF-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEFEFF-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEFEFF-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEFEFF-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEFEFF-WIDTH            PIC S9(9) COMP-5 VALUE 179.
               15  PQVEFEFF-HEIGHT           PIC S9(9) COMP-5 VALUE 120.

           05  PQVEFEFF-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEFEFF-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PQVEFEFF-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEFEFF-ATTRIBUTE-TABLE.
               15  FEFF-SLANT-A.
                 20  FEFF-SLANT-P                     PIC X.
                 20  FEFF-SLANT-C                     PIC S9(4) COMP-5.
                 20  FEFF-SLANT-O                     PIC X.
                 20  FEFF-SLANT-M                     PIC X.
               15  FEFF-WEIGHT-A.
                 20  FEFF-WEIGHT-P                    PIC X.
                 20  FEFF-WEIGHT-C                    PIC S9(4) COMP-5.
                 20  FEFF-WEIGHT-O                    PIC X.
                 20  FEFF-WEIGHT-M                    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEFEFF-ATTRIBUTE-TABLE.
               15  PQVEFEFF-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PQVEFEFF-IDX.
                 20  PQVEFEFF-FIELD-PAINT             PIC X.
                 20  PQVEFEFF-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEFEFF-FIELD-OPTION            PIC X.
                 20  PQVEFEFF-FIELD-MISC              PIC X.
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
             10  PQVEFEFF-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(12) VALUE
              'Font Effects'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0001                       PIC X(29) VALUE
              'Customize appearance of Fonts'.
               15  C--CTL-0002                       PIC X(15) VALUE
              'Text Line Slant'.
               15  C--CTL-0004                       PIC X(20) VALUE
              '-360 TO +360 degrees'.
               15  C--CTL-0005                       PIC X(15) VALUE
              'Custom Boldness'.
               15  C--CTL-0007                       PIC X(37) VALUE
              '100-1000,   400 = regular 700 =  bold'.
               15  C--CTL-0008                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0009                       PIC X(6) VALUE
              'Cancel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEFEFF-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEFEFF-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEFEFF-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEFEFF-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEFEFF-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEFEFF-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEFEFF-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFA00300009F01000002004E0100000100000007000000854801' &
            X'0000B80381AE0381AE27C232010000380100003E0100004A010000' &
            X'800100008C0100008C0100008C01000098010000980100009D03'.
           05  FILLER                                PIC X(80) VALUE
            X'00009D030000750300009D0300009E0300009E0300009E032E8101' &
            X'038125038101038709000200010002078110038110088408C800B3' &
            X'0381781781022F879E03000001000103830C000D038302000F03'.
           05  FILLER                                PIC X(80) VALUE
            X'8306001503831D003203810F078141038314005503810F07816403' &
            X'83250089038302008B0381061981071181080381080381A303810C' &
            X'058501500000020C810711810803812003813C03810805820150'.
           05  FILLER                                PIC X(80) VALUE
            X'0F8101078101038303000103814603811E03811803810C03848200' &
            X'81500F810711816203812003814C038108058201500F8107118108' &
            X'03813603813C038108058201500F810107810403830400020381'.
           05  FILLER                                PIC X(80) VALUE
            X'4603813403811803810C0384820081500E82010711816203813203' &
            X'814C038114058201500F81080F8301003C03816003813203810E03' &
            X'84010001500F81080F8302007603816003813203810E05820150'.
           05  FILLER                                PIC X(15) VALUE
            X'0F8338310111833831021183200000'.

      *                          : Unused but still required in call.  *
       01  PQVEFEFF-3.
           05  FILLER                         PIC X.


       01  PQVEFEFF-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  FEFF-SLANT                     PIC S9(3) VALUE ZERO.
           05  FEFF-WEIGHT                    PIC 9(4) VALUE ZERO.
      *
