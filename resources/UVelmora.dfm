object Form1: TForm1
  Left = 246
  Top = 108
  BorderStyle = bsSingle
  Caption = '              By Orologiaio   orologiaio@example.org'
  ClientHeight = 373
  ClientWidth = 392
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Hint = 'Cliccare sull'#39'oroglio per chiudere'
  Icon.File = ':/velmora/FormIcon.xpm'
  Position = poScreenCenter
  ShowHint = True
  OnClick = FormClick
  OnCreate = FormCreate
  OnPaint = FormPaint
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 13
  object Button1: TButton
    Left = 195
    Top = 195
    Width = 20
    Height = 20
    Caption = '?'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Hint = 'Informazioni sull'#39'uso'
    ParentFont = False
    TabOrder = 0
    OnClick = Button1Click
  end
  object Panel1: TPanel
    Left = 86
    Top = 88
    Width = 200
    Height = 28
    BevelInner = bvLowered
    BevelWidth = 4
    Caption = 'orologiaio@example.org'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -8
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Hint = 'Per info cliccare sul  '#39' ? '#39
    ParentFont = False
    TabOrder = 1
  end
  object Timer1: TTimer
    Enabled = False
    OnTimer = Timer1Timer
    Left = 8
    Top = 8
  end
  object Timer2: TTimer
    Enabled = False
    OnTimer = Timer2Timer
    Left = 40
    Top = 8
  end
  object Timer3: TTimer
    OnTimer = Timer3Timer
    Left = 72
    Top = 8
  end
end
